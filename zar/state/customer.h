#pragma once

#include "zar/base/text.h"

#include <string_view>

namespace zar {

// Words that switch on a customer's variant. All are lower case, as the files are when read.

/// Either one, inside the setting "Code", selects the customer layout. A code that contains
/// "ign", "no" or "off" is ignored, so an identifier must not contain those.
inline constexpr std::string_view kCustomerCode1 = "custom1";
inline constexpr std::string_view kCustomerCode2 = "custom2";

/// Whether the setting "Code" asks for the variant of `identifier`.
constexpr bool codeSelects(std::string_view code, std::string_view identifier) {
    return contains(code, identifier) && !contains(code, "ign") && !contains(code, "no") &&
           !contains(code, "off");
}

/// Inside the setting "WindowName", selects the product caption.
inline constexpr std::string_view kCustomerCaptionWord = kCustomerCode1;

/// The external MCDU client of the customer layout: the name of its folder and program file, and
/// where it connects to unless the settings say otherwise.
inline constexpr std::string_view kMcduClientName = "mcdu";
inline constexpr std::string_view kMcduDefaultAddress = "127.0.0.1";
inline constexpr std::string_view kMcduDefaultPort = "5005";

// Values of the aircraft type's `customer`.

/// Words the freeze banners of the attitude failure display differently.
inline constexpr std::string_view kCustomerFreezeBanners = "custom1";
/// Hides the IRS selector lines and "NO WXR" on the ND.
inline constexpr std::string_view kCustomerNoIrsNoWxr = "custom1";
/// Hides the IRS selector lines on the ND.
inline constexpr std::string_view kCustomerNoIrs = "custom2";
/// Has its own rule for the N1 reference of a derated take-off.
inline constexpr std::string_view kCustomerDeratedTakeoff = "custom2";
/// Inside `customer`, turns "D-TO" into "R-TO". Empty: no customer has this variant.
inline constexpr std::string_view kCustomerReducedTakeoffWord;

}  // namespace zar
