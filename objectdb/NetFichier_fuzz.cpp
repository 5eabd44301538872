// Feeds arbitrary bytes to the base-file reader as the content of a toy
// base's control file: first as the stream the database server sends (one
// block), then as a file scanned into a skeleton. A damaged file must be
// refused with an exception, never read out of bounds or left half-loaded.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "objectdb/BaseJouet_test.h"

using namespace objectdb;
using namespace objectdb::jouet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TMemoire::Reinitialiser();
  {
    core::TBinaryFormatter flux;
    core::TMemoryStream contenu(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    flux.WriteStream(contenu);
    flux.Stream()->SetPosition(0);
    TBaseJouet base;
    try {
      // Arbitrary bytes may well read with errors: the fault looked for is a
      // crash, or a base left loaded after an exception.
      core::IgnorerResultat(base.LireBaseDepuisStream(&flux), u"arbitrary bytes may read with errors");
    } catch (const std::exception&) {
      if (base.GetEstChargee()) __builtin_trap();
    }
  }
  {
    core::TMemoryStream contenu(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    core::TBinaryFormatter f(core::TEncodage::Utf8, true, &contenu, false);
    PNetFormatter lecteur = ClasseNetFormatter<TNetFormatterBaseVelmare>()->CreerDepuisStream(&f);
    try {
      auto squelette = dynamic_cast<TNetDatabaseFormatter&>(*lecteur).ConstruireSquelette();
      for (Integer i = 0; i < squelette->GetNombreElements(); ++i) {
        const auto& e = squelette->GetElement(i);
        if (e.FDebut < 0 || e.FTaille < 0 || e.FDebut + e.FTaille > static_cast<int64_t>(ATaille)) __builtin_trap();
      }
    } catch (const std::exception&) {
    }
  }
  return 0;
}
