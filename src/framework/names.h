/// Declares the framework classes that the game uses everywhere, and lets it name them without their namespaces.
#pragma once

namespace Ostrand::Audio {
// A scoped enum can be declared without its enumerators because its underlying type is int unless
// stated. The full definition has to keep that type, or the two declarations conflict.
enum class SoundChannel;
// These classes are incomplete here. Pointers, references and function declarations may use them,
// but creating one, deriving from one or reaching a member needs the header that defines it. The
// definition must sit in the same namespace, or the alias below refers to a different class.
class SoundInterface;
class SoundManager;
}  // namespace Ostrand::Audio

namespace Ostrand::Content {
class ContentAsset;
}

namespace Ostrand::Localization {
class LanguageCode;
class LanguageManager;
class LocalizationKey;
class LocalizationLanguage;
class LocalizedText;
}  // namespace Ostrand::Localization

namespace Ostrand::Util {
class StateListener;
}

namespace Ostrand::Views {
class BaseView;
class ViewManager;
}  // namespace Ostrand::Views

namespace Utils {
class PointerListeners;
}

namespace Varnel {
class Analytics;
class GlossaryManager;
class GlossedText;
class MacroManager;
}  // namespace Varnel

using Ostrand::Audio::SoundChannel;
using Ostrand::Audio::SoundInterface;
using Ostrand::Audio::SoundManager;
using Ostrand::Content::ContentAsset;
using Ostrand::Localization::LanguageCode;
using Ostrand::Localization::LanguageManager;
using Ostrand::Localization::LocalizationKey;
using Ostrand::Localization::LocalizationLanguage;
using Ostrand::Localization::LocalizedText;
using Ostrand::Util::StateListener;
using Ostrand::Views::BaseView;
using Ostrand::Views::ViewManager;
using Utils::PointerListeners;
using Varnel::Analytics;
using Varnel::GlossaryManager;
using Varnel::GlossedText;
using Varnel::MacroManager;
