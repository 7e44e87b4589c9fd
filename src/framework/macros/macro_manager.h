/// Fits every text to the player's gender: "[he|she]" and "[he|she|they]" in English, "[(el|la)]" in Spanish.
/// It compiles each language into a bank of macros, and answers that language's lookups from the bank.
#pragma once

#include "engine/scene/component.h"
#include "framework/macros/gender.h"
#include "framework/macros/macro_compiler.h"
#include "framework/names.h"

namespace Varnel {

class MacroManager : public Component {
public:
    static inline Handle<MacroManager> Instance;

    Gender globalGender = Gender::Male;
    /// The game sets this once an edition is chosen. Until then language changes are not reported to analytics.
    std::string editionCode;

    /// The current language's text for the key with its gender forms resolved, and nothing else replaced.
    std::string ReplacePronouns(std::string_view key) const { return Evaluate(*_active, key); }

    Gender GetGlobalGender() const { return globalGender; }
    void SetGlobalGender(Gender gender) { globalGender = gender; }

    /// Compiles both banks afresh, and logs every macro in them.
    void BuildMacroBanks();

    void Describe(Fields& fields) override;

private:
    struct MacroGenerator {
        /// Logs whatever is wrong with the texts, and keeps the bank all the same.
        Macros::CompileReport Compile();

        Macros::CompilerConfiguration configuration;
        std::shared_ptr<LocalizationLanguage> LanguageAsset = {};
        Macros::MacroBank m_Bank = {};
    };

    void OnCreate() override;
    void HandleLanguageChange(const LocalizationLanguage& language);
    const MacroGenerator& GeneratorFor(const LocalizationLanguage& language) const;
    std::string Evaluate(const MacroGenerator& generator, std::string_view key) const;

    static constexpr const char* MALE = "MALE";
    static constexpr const char* FEMALE = "FEMALE";

    MacroGenerator englishMacros{
        {.variables = {MALE, FEMALE},
         .rules = {{3, Macros::Brackets::Plain, MALE, FEMALE}, {2, Macros::Brackets::Plain, MALE}}}};
    MacroGenerator spanishMacros{{.variables = {MALE}, .rules = {{2, Macros::Brackets::Parenthesised, MALE}}}};
    const MacroGenerator* _active = &englishMacros;
};

}  // namespace Varnel
