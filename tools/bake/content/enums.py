"""The members of the game's enumerations that content may name, spelled as in src/game."""

SERVICES = {
    "Ambrel": "worksAMB treasuryAMB clerkAMB safetyAMB humanAMB healthAMB recreationAMB developmentAMB educationAMB "
              "conservationAMB".split(),
    "Quessa": "worksQS assessQS clerkQS safetyQS emergencyQS healthQS recreationQS financeQS humanQS "
              "developmentQS".split(),
}
EDITIONS = {"AMB": "Ambrel", "QS": "Quessa"}
SLOTS = ("Works FinanaceTreasury ClerkRecords SheriffSafetyJustice Human Health Recreation CommunityDevelopment "
         "Education EnvironmentLandConservation").split()
CRISES = ("WetRecords FinanceSystemDown StrangeIllness Wildfire Earthquake FreezingTemp TaxSystemDown "
          "FoodContamination WildfireQS HurricaneQS WetRecordsQS FoodContaminationQS WashedOutQS").split()
ARTICLE_IMAGES = ("WetRecords SystemDown StrangeIllness Wildfire Tornadoes FreezingTemp HurricaneQS WashedOutQS "
                  "Mismanaged").split()
STRUCTURES = ("Airport BusStation Clinic CourtAnnex FerrisWheel FireStation LargeInstitutional Library ParkPlayground "
              "ParkVacant RecyclingCenter SmallInstitutional Stadium TransitionalHousing VegetableGarden "
              "WaterTreatment SmallInstitutional02").split()
STRUCTURE_SOUNDS = "Airport Bus Clinic Convention Ferriswheel Firehouse Library Park Stadium Veggies Waterplant".split()
COUNTY_TYPES = "County Parish Borough".split()
TITLES = "Executive Supervisor Commissioner President Chair Judge".split()
GENDERS = "Male Female".split()
