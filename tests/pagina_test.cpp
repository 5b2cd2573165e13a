#include <string>
#include <vector>

#include "app/base64.h"
#include "app/html.h"
#include "gtest/gtest.h"
#include "named_case.h"

using app::inBase64;
using app::testoHtml;

namespace {

// Bytes, and their base64.
struct Base64Case : NamedCase<Base64Case> {
  std::string bytes;
  std::string encoded;
};

class Base64 : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64, EncodesAsRfc4648Does) {
  EXPECT_EQ(inBase64(GetParam().bytes), GetParam().encoded);
}

// The test vectors of RFC 4648, which pad each length, and bytes above
// 0x7F, which must not be taken as negative.
const std::vector<Base64Case> kBase64Cases = {
    {"Empty", "", ""},
    {"OneByte", "f", "Zg=="},
    {"TwoBytes", "fo", "Zm8="},
    {"ThreeBytes", "foo", "Zm9v"},
    {"FourBytes", "foob", "Zm9vYg=="},
    {"FiveBytes", "fooba", "Zm9vYmE="},
    {"SixBytes", "foobar", "Zm9vYmFy"},
    {"HighBytes", "\xff\xfe\xfd", "//79"},
    {"Utf8", "x²", "eMKy"},
    {"Nul", std::string("\0\0", 2), "AAA="},
};

INSTANTIATE_TEST_SUITE_P(Pagina, Base64, testing::ValuesIn(kBase64Cases),
                         testing::PrintToStringParamName());

// Every character that HTML gives a meaning to, in text or in an
// attribute between either quotes, is written as a reference; the rest,
// UTF-8 too, as it is.
TEST(HtmlText, EscapesWhatHtmlReads) {
  EXPECT_EQ(testoHtml(R"(|r| < 10⁻⁶ & "x" > 'y')"),
            "|r| &lt; 10⁻⁶ &amp; &quot;x&quot; &gt; &#39;y&#39;");
  EXPECT_EQ(testoHtml("&amp;"), "&amp;amp;");
  EXPECT_EQ(testoHtml("y = x² − x + 1\n"), "y = x² − x + 1\n");
}

}  // namespace
