/*
 * Checks key derivation, hashing and AES encryption against outside references: published examples
 * and the output of command-line tools. EncryptMd derives one byte stream from password and salt,
 * takes the IV and then the key from it, and stores the ciphertext as Base64. Further tests cover
 * round trips, the order in which settings are checked, damaged input, and repeated calls whose
 * settings change in between. TestEncParam is the common starting point, and With gives a copy
 * with one member changed.
 */
#include <fmt/format.h>

#include "store/crypto.h"
#include "store/hash.h"
#include "support/store.h"

namespace tessavel::test {
namespace {

using EncryptMd::Decrypt;
using EncryptMd::EncParamDto;
using EncryptMd::Encrypt;

// Made with the openssl command, for 16 bytes of IV and N of key:
//   openssl kdf -keylen $((16 + N)) -kdfopt digest:SHA1 -kdfopt pass:TestPassword0123
//     -kdfopt salt:TestSalt45678901 -kdfopt iter:1 PBKDF2     (on one line)
//   printf %s "$Plain" | openssl enc -aes-$((8 * N))-cbc -iv FIRST16BYTES -K REST -base64 -A
const std::string Plain = R"({"Name":"Button_Left","Layer":5,"Active":true})";
// Plain has 46 bytes, which padding brings to 48, or three AES blocks; in Base64 that is 64
// characters.
const std::string Stored = "E0n9FdRMS69caEGOXI2AaybaMbdwduYh8OCzjCKC27CGyrUcJWGVYRSVerBQYqSR";
const std::string Stored192 = "oj1hYhx5iQ4nqCmEEHBUCcoD6J7Cxl8Wxb3vTK+gomT+FDHdsSN7xlp6CgFnlkjg";
const std::string Stored256 = "Q+0OOnZu2f4u3I9rB60TlxnyWmxVmnH/YGIaotccn1Tjewy9M5LMxO9S3HP7k5Q3";

std::string Hex(const std::string& bytes) {
  // Goes through unsigned char because a plain char may be signed, and a byte above 0x7f would
  // then not print as two hex digits.
  return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

TEST(Crypto, MatchesRfc6070) {
  // SHA-1 gives 20 bytes at a time, so 25 bytes need a second block cut short.
  EXPECT_EQ(Hex(crypto::Pbkdf2("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25)),
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
}

TEST(HashMd, MatchesTheFips180ExamplesAndTheShaCommand) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // printf '' | sha256sum; printf 'Grüße, 猫' | sha256sum
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"Grüße, 猫", "2190ab1f1f7ef1db554b33780c02a01425af501b3040552fc4ef6de12da82367"},
  };
  // The digest is expected in lower-case hex, and for text outside ASCII it is taken over the
  // UTF-8 bytes.
  for (const auto& [text, digest] : cases) EXPECT_EQ(HashMd::GetSHA256Hash(text).ResultValue(), digest) << text;
}

TEST(EncryptMd, MatchesTheOpensslCommand) {
  // The key size changes the IV's neighbours in the stream but not the IV, which is its first 16
  // bytes in each case.
  for (const auto& [keySize, stored] : {std::pair(128, Stored), {192, Stored192}, {256, Stored256}}) {
    const EncParamDto param = With(TestEncParam, &EncParamDto::KeySize, keySize);
    EXPECT_EQ(Encrypt(param, Plain).ResultValue(), stored) << keySize;
    // Puts a space and a line break after the ninth character, inside a group of four, so the
    // decoder has to skip white space anywhere.
    EXPECT_EQ(Decrypt(param, stored.substr(0, 9) + " \r\n" + stored.substr(9)).ResultValue(), Plain) << keySize;
  }
}

TEST(EncryptMd, ReadsNothingWithAnotherPasswordOrSalt) {
  // The password differs in its last character, the salt only in the case of its first.
  for (const EncParamDto& other : {With(TestEncParam, &EncParamDto::Pass, "TestPassword0124"),
                                   With(TestEncParam, &EncParamDto::Salt, "testSalt45678901")}) {
    EXPECT_THAT(Outcome(Decrypt(other, Stored)), testing::StartsWith("Exception: EncryptMd._decrypt: "))
        << ToString(other);
  }
}

TEST(EncryptMd, ReadsBackWithEveryKeySizeAndPadding) {
  for (const int keySize : {128, 192, 256}) {
    const EncParamDto param = With(TestEncParam, &EncParamDto::KeySize, keySize);
    // é takes 2 bytes, so the lengths run from 2 to 49 and meet every remainder modulo 16. At 16,
    // 32 and 48 the padding is a whole extra block.
    for (std::string plain = "é"; plain.size() < 50; plain += 'x') {
      EXPECT_EQ(Decrypt(param, Encrypt(param, plain).ResultValue()).ResultValue(), plain);
    }
  }
  // A byte that is not valid UTF-8 does not survive the round trip and returns as the replacement
  // character U+FFFD.
  EXPECT_EQ(Decrypt(TestEncParam, Encrypt(TestEncParam, "a\xFF").ResultValue()).ResultValue(), "a\uFFFD");
}

TEST(EncryptMd, ReportsTheFirstBadSetting) {
  const std::string wrapped = "Error: EncryptMd.Encrypt: Error: ";
  // The members are key size, block size, iteration count, password and salt. Each of the first
  // five cases mends what the one before was refused for and leaves the rest bad, which fixes the
  // order of the checks. The last two pass them all and fail later: a salt of 7 characters in the
  // derivation, a block of 256 bits in the cipher.
  const std::pair<EncParamDto, std::string> cases[] = {
      {{64, 64, 0, "", ""}, wrapped + "AESKeySizeMd.Create: Invalid key size: 64 = 128, 192, 256"},
      {{128, 64, 0, "", ""}, wrapped + "AESBlockSizeMd.Create: Invalid block size: 64 = 128, 192, 256"},
      {{128, 128, 0, "", ""}, wrapped + "IterationCountMd.Create: Invalid iteration count: 0 < 0"},
      {{128, 128, 1, "1234567", ""}, wrapped + "PasswordMd.Create: Invalid pass: 8 <= .Length"},
      {{128, 128, 1, "12345678", ""}, wrapped + "SaltMd.Create: Invalid salt: 0 < .Length"},
      {{128, 128, 1, "12345678", "1234567"}, "Exception: EncryptMd._generateKeyFromPassword: "},
      {{128, 256, 1, "12345678", "12345678"}, "Exception: EncryptMd._encrypt: "},
  };
  for (const auto& [param, message] : cases) EXPECT_THAT(Outcome(Encrypt(param, "a")), testing::StartsWith(message));
}

TEST(EncryptMd, RefusesADamagedValue) {
  // An empty value is stopped by a check before decryption, hence an Error where the others give
  // an Exception.
  EXPECT_EQ(Outcome(Decrypt(TestEncParam, "")), "Error: EncryptMd.Decrypt: Error: NeStrMd.Create: 0 < NeStr.Length");
  // The 20 characters decode to 15 bytes, which is less than a block. The last value is valid
  // Base64 for 786432 zero bytes, a whole number of blocks, so neither its alphabet nor its length
  // is at fault.
  const std::string values[] = {
      " ",
      "====",
      "\xFF\xFE\xFD\xFC",
      Stored.substr(0, 20),
      Stored + "----",
      "=" + Stored.substr(1),
      "*" + Stored.substr(1),
      std::string(1 << 20, 'A'),
  };
  for (const std::string& value : values) {
    EXPECT_THAT(Outcome(Decrypt(TestEncParam, value)), testing::StartsWith("Exception: EncryptMd._decrypt: "))
        << value.substr(0, 70);
  }
}

// The key of one set of settings must never serve another. Each line changes one setting of the line before it, and
// is checked against the primitives themselves.
TEST(EncryptMd, DerivesTheKeyOfEachSettingsAfresh) {
  // Computes the expected text without EncryptMd. For a 256-bit key the stream has 48 bytes: 16 of
  // IV, then 32 of key. Swapping the two parts would change every stored value.
  const auto direct = [](const EncParamDto& param) {
    const std::string stream = crypto::Pbkdf2(param.Pass, param.Salt, param.IterationCount, 16 + param.KeySize / 8);
    return crypto::ToBase64(crypto::AesEncrypt(stream.substr(16), stream.substr(0, 16), Plain));
  };
  const EncParamDto otherSalt = With(TestEncParam, &EncParamDto::Salt, std::string("TestSalt45678902"));
  // Returning to TestEncParam after another salt shows that an earlier key is not reused by
  // mistake. The last two differ in the salt alone.
  const EncParamDto settings[] = {
      TestEncParam,
      otherSalt,
      TestEncParam,
      With(TestEncParam, &EncParamDto::Pass, std::string("TestPassword0124")),
      With(TestEncParam, &EncParamDto::IterationCount, 2),
      With(TestEncParam, &EncParamDto::KeySize, 256),
      With(otherSalt, &EncParamDto::KeySize, 256),
  };
  for (std::size_t line = 0; line < std::size(settings); ++line) {
    const std::string stored = direct(settings[line]);
    EXPECT_EQ(Encrypt(settings[line], Plain).ResultValue(), stored) << "line " << line;
    EXPECT_EQ(Decrypt(settings[line], stored).ResultValue(), Plain) << "line " << line;
  }
  // A longer block asks for a longer IV, which the cipher refuses, even right after the same key with a short one.
  EXPECT_THAT(Outcome(Encrypt(With(TestEncParam, &EncParamDto::BlockSize, 256), Plain)),
              testing::StartsWith("Exception: EncryptMd._encrypt: "));
  // The refused call must leave nothing behind that alters the next one.
  EXPECT_EQ(Encrypt(TestEncParam, Plain).ResultValue(), Stored);
}

}  // namespace
}  // namespace tessavel::test
