/*
 * Compiles the English and Spanish tables into macro banks and installs a hook on each available
 * language that evaluates the requested key as a macro. The gender is read at each lookup, so
 * changing it needs no recompilation. The current language only decides which bank ReplacePronouns
 * uses.
 */
#include "framework/macros/macro_manager.h"

#include "engine/data/fields.h"
#include "framework/analytics/analytics.h"
#include "framework/localization/language_manager.h"
#include "framework/macros/macro_environment.h"
#include "framework/toolkit/singleton.h"

namespace Varnel {

Macros::CompileReport MacroManager::MacroGenerator::Compile() {
    Macros::MacroCompiler compiler(configuration);
    // Every key becomes a macro name, so one text can include another with "$(key)".
    for (const auto& [key, text] : *LanguageAsset) compiler.Add(key, text);
    Macros::CompileReport report;
    m_Bank = compiler.Finish(report);

    // The message is passed as an argument so that braces quoted from a text are not read as
    // placeholders.
    for (const std::string& error : report.syntaxErrors) Log::Warning("{}", error);
    for (const size_t id : report.unknownSymbols) Log::Warning("Unknown macro {}", m_Bank.symbols[id].name);
    return report;
}

void MacroManager::Describe(Fields& fields) {
    fields.Require("english", englishMacros.LanguageAsset);
    fields.Require("spanish", spanishMacros.LanguageAsset);
    fields("globalGender", globalGender);
}

void MacroManager::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    englishMacros.Compile();
    spanishMacros.Compile();

    // The language manager must already exist at this point.
    LanguageManager& languages = *LanguageManager::Instance;
    languages.OnLanguageChanged.Add(this, &MacroManager::HandleLanguageChange);
    _active = &GeneratorFor(languages.Current());
    // Each language answers from its own bank, so that one can be quoted while another is current.
    for (const auto& language : languages.GetAvailableLanguages()) {
        const MacroGenerator* generator = &GeneratorFor(*language);
        // The hook holds the generator's address, not its bank, so banks rebuilt by
        // BuildMacroBanks take effect without new hooks.
        language->SetPostProcessingByKey(this,
                                         [this, generator](std::string_view key) { return Evaluate(*generator, key); });
    }
}

void MacroManager::BuildMacroBanks() {
    for (MacroGenerator* generator : {&englishMacros, &spanishMacros}) {
        const Macros::CompileReport report = generator->Compile();
        for (const Macros::MacroBank::Symbol& symbol : generator->m_Bank.symbols) {
            if (symbol.program) Log::Info("Exported macro {}", symbol.name);
        }
        Log::Info("Reused strings: {}", report.reusedStrings);
    }
}

void MacroManager::HandleLanguageChange(const LocalizationLanguage& language) {
    // This precedes the early return because the active bank must follow the language even when
    // nothing is reported.
    _active = &GeneratorFor(language);
    if (editionCode.empty() || !Analytics::Instance) return;
    Analytics::Instance->LogEvent("PM_" + editionCode + "_language_changed", "language",
                                  language.languageCode().ToString());
}

const MacroManager::MacroGenerator& MacroManager::GeneratorFor(const LocalizationLanguage& language) const {
    // Compares the asset itself, not its code; whatever is not the English asset gets the Spanish
    // bank.
    return &language == englishMacros.LanguageAsset.get() ? englishMacros : spanishMacros;
}

std::string MacroManager::Evaluate(const MacroGenerator& generator, std::string_view key) const {
    // These names must match those in the rewrite rules. With any gender but Male or Female both
    // are false, so "[he|she|they]" gives "they", while "[he|she]" tests only MALE and gives
    // "she".
    const Macros::RuntimeBank runtimeBank{{MALE, globalGender == Gender::Male},
                                          {FEMALE, globalGender == Gender::Female}};
    return Macros::MacroEnvironment{&generator.m_Bank, &runtimeBank}.Evaluate(key);
}

}  // namespace Varnel
