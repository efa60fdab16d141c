// The country code from the locale's region, with "ZZ" for none, and the EU test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/DeviceRegion.h"
#include "game/HalcyFramework/Screen/CountryCode.h"

using Qel::Helper::CountryCode;

namespace {

// The locale override is static, so it is lifted when the test ends, even after a failure that
// leaves the test early.
struct LocaleGuard {
  ~LocaleGuard() { engine::DeviceRegion::SetLocaleForTesting(std::nullopt); }
};

TEST(CountryCodeTest, EuMembershipComparesTheFirstTwoLettersIgnoringCase) {
  EXPECT_TRUE(CountryCode::IsEuCountry("de"));
  EXPECT_TRUE(CountryCode::IsEuCountry("HR"));
  EXPECT_TRUE(CountryCode::IsEuCountry("Fr-extra"));
  EXPECT_FALSE(CountryCode::IsEuCountry("CH"));
  EXPECT_FALSE(CountryCode::IsEuCountry("GB"));
  EXPECT_FALSE(CountryCode::IsEuCountry("D"));  // too short to compare: no member
  EXPECT_FALSE(CountryCode::IsEuCountry(""));
}

TEST(CountryCodeTest, TheLocalesRegionIsTheCountryAndNoRegionIsZZ) {
  LocaleGuard guard;
  engine::Engine engine;
  CountryCode& service = engine::AddComponentTo<CountryCode>(engine::CreateObject("Country"));
  struct Case {
    const char* locale;
    const char* country;
  };
  // The region is found behind the language and, in "zh-Hant-tw", behind the script, and is put in
  // capitals. Encoding and "@" suffixes are cut off, a numeric region such as 419 is kept, and "C"
  // or a bare language has none.
  for (const Case& c : {Case{"de_DE.UTF-8", "DE"}, Case{"pt_BR", "BR"}, Case{"zh-Hant-tw", "TW"},
                        Case{"es_419.UTF-8", "419"}, Case{"sr_RS@latin", "RS"}, Case{"C.UTF-8", "ZZ"},
                        Case{"ko", "ZZ"}, Case{"", "ZZ"}}) {
    engine::DeviceRegion::SetLocaleForTesting(std::string(c.locale));
    std::string got;
    int calls = 0;
    service.GetCountryCode([&](const std::string& code) {
      got = code;
      ++calls;
    });
    EXPECT_EQ(got, c.country) << c.locale;
    // The action has already run when GetCountryCode returns, exactly once, also when there is no
    // region.
    EXPECT_EQ(calls, 1) << c.locale;
  }
  // The last locale set in the loop was the empty one, so no region is expected here.
  EXPECT_EQ(service.AOSGetNetworkCountryIso(), "ZZ");
  // A blank answer reaches the stored action as "ZZ".
  std::string got;
  // Hands over an action that captures the outer string; the locals captured in the loop no longer
  // exist, so this must come before OnGetCountryCode.
  service.GetCountryCode([&](const std::string& code) { got = code; });
  service.OnGetCountryCode("  ");
  EXPECT_EQ(got, "ZZ");
}

}  // namespace
