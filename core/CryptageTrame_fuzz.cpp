// Feeds arbitrary bytes to the frame reader: it must refuse what does not fit
// the bytes received and never read or write outside the buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/CryptageTrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  // A fresh copy of exactly the received size, so any over-read is caught.
  std::vector<uint8_t> recu(data, data + size);
  for (auto genre : {core::TypeGenreCryptage::Genre_Cryptage_AES, core::TypeGenreCryptage::Genre_Cryptage_Aucun}) {
    core::TClassCryptageClientServeur lecteur;
    lecteur.SetGenreCryptage(genre);
    lecteur.SetClef(u"fuzz");
    lecteur.SetAction(core::TypeActionCryptage::Action_Decryptage);
    lecteur.InitialiserFluxATraiter(recu.data(), static_cast<core::Cardinal>(recu.size()));
    const core::Cardinal taille = lecteur.DimensionDuFluxResultat();
    // An accepted size always leaves the 40-byte header and one filler byte.
    if (taille != 0 && size_t(taille) + core::TClassCryptageClientServeur::kTailleEntete + 1 > recu.size()) std::abort();
    std::vector<uint8_t> sortie(taille);
    const bool accepte = lecteur.TraiterLeFlux(sortie.data());
    if (accepte && size < core::TClassCryptageClientServeur::kTailleMinimale) std::abort();
  }
  return 0;
}
