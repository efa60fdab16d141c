// Every single-byte flip and a set of truncations of each record's real current file, with an
// older backup beside it. Each load must give the record's true values, or fall back to the
// backup with an error; a load that gives other values without a word is counted. The files
// carry no integrity tag, so some flips (a balance's mantissa, a boolean) cannot be told from
// real progress; the count guards that the checks keep catching everything else.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>

#include <iostream>

#include "tests/savedata/SaveTestSupport.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using Bytes = std::vector<std::uint8_t>;

namespace {

void WriteBytes(const fs::path& p, const Bytes& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Tally {
  int cases = 0;
  int exact = 0;     // the true values
  int fallback = 0;  // the backup's values, with the load error logged
  int silent = 0;    // other values and no error: undetectable damage
  int wrong = 0;     // other values although an error was logged: must never happen
};

class SaveCorruptionSweep : public SaveFixture {
 protected:
  // The record's encoding after a load from the files as they are now.
  Bytes LoadedEncoding(SaveRecordId id, int* errors) {
    SaveDataManager m(TestKey());
    LogCapture log;
    m.LoadRecord(id);
    if (errors) *errors = log.Count(LogType::Error, "Failed to load");
    return m.EncodeRecordBytes(id);
  }

  // The encodings a load of one record may rightly give.
  struct Expected {
    Bytes truth;   // the current file's values
    Bytes backup;  // the older values of the backup
  };

  void Classify(SaveRecordId id, const Bytes& damaged, const Expected& expected, Tally& t) {
    WriteBytes(Dat(InfoOf(id).stem), damaged);
    int errors = 0;
    const Bytes got = LoadedEncoding(id, &errors);
    ++t.cases;
    if (got == expected.truth) {
      ++t.exact;
    } else if (errors > 0 && got == expected.backup) {
      ++t.fallback;
    } else if (errors == 0) {
      ++t.silent;
    } else {
      ++t.wrong;
    }
  }
};

TEST_F(SaveCorruptionSweep, DamageLoadsTrueValuesOrTheBackupWithAnErrorExceptWhereNoCheckCanTell) {
  {
    auto m = Started();
    PlayRound(*m, 1);
    PlayRound(*m, 2);
  }
  Tally flips, bits, cuts;
  std::string perRecord;
  for (const auto& info : SaveRecordInfos) {
    const fs::path dat = Dat(info.stem);
    const Bytes file = FileBytes(dat);
    const Bytes truth = LoadedEncoding(info.id, nullptr);
    fs::rename(dat, dat.string() + ".keep");
    const Bytes backup = LoadedEncoding(info.id, nullptr);
    fs::rename(dat.string() + ".keep", dat);
    ASSERT_NE(truth, backup) << info.stem << ": the backup must hold older values";
    const Expected expected{truth, backup};

    Tally record;
    for (std::size_t i = 0; i < file.size(); ++i) {
      Bytes damaged = file;
      damaged[i] ^= 0xff;
      Classify(info.id, damaged, expected, flips);
      Classify(info.id, damaged, expected, record);
      for (int bit = 0; bit < 8; ++bit) {
        damaged = file;
        damaged[i] ^= static_cast<std::uint8_t>(1u << bit);
        Classify(info.id, damaged, expected, bits);
      }
    }
    std::vector<std::size_t> lengths{0, 1, 15, 16, 31, 32, 47, file.size() - 1};
    for (std::size_t n = 48; n < file.size(); n += 16) lengths.push_back(n);
    for (std::size_t n : lengths) {
      if (n < file.size())
        Classify(info.id, Bytes(file.begin(), file.begin() + static_cast<long>(n)), expected, cuts);
    }
    WriteBytes(dat, file);
    perRecord += fmt::format(" {}={}/{}", info.stem, record.silent, record.cases);
  }
  std::cout << fmt::format(
      "byte flips: {} cases, {} silent, {} fallback; bit flips: {} cases, {} silent; truncations: {} "
      "cases, {} silent\nsilent byte flips per record:{}\n",
      flips.cases, flips.silent, flips.fallback, bits.cases, bits.silent, cuts.cases, cuts.silent, perRecord);
  RecordProperty("byte_flip_cases", flips.cases);
  RecordProperty("byte_flip_silent", flips.silent);
  RecordProperty("bit_flip_cases", bits.cases);
  RecordProperty("bit_flip_silent", bits.silent);

  EXPECT_EQ(flips.wrong + bits.wrong + cuts.wrong, 0) << "a load that reported an error took other values";
  EXPECT_EQ(cuts.silent + cuts.exact, 0) << "every truncation must fall back";
  // Undetectable flips are those inside plain values (balances, totals, times, ids); garbled
  // blocks vary with the random IV, so the bound leaves room around the usual 6 %.
  EXPECT_LE(flips.silent * 10, flips.cases);
  EXPECT_LE(bits.silent * 10, bits.cases);
}

}  // namespace
