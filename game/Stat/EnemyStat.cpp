/*
 * Health is stored corrected: maxHp 100 with hpCorrect 1.5 gives 150, and an hpCorrect left at its
 * default gives 0.
 */
#include "game/Stat/EnemyStat.h"

EnemyStat::EnemyStat(const Args& args)
    : maxHp(args.maxHp * BigDouble(args.hpCorrect)),
      Dmg(args.Dmg),
      Def(args.Def),
      BitValue(args.BitValue),
      ByteValue(args.ByteValue),
      RamValue(args.RamValue),
      dmgCorrect(args.dmgCorrect),
      defCorrect(args.defCorrect),
      Resist(args.Resist),
      IsDropItem(args.BitValue > 0 || args.ByteValue > 0 || args.RamValue > 0) {}
