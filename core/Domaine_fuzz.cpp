// Week-domain and duration texts come from users and peers: reading them must
// never crash, loop or build an out-of-range week, whatever the bytes; dated
// texts must survive any format.
#include <cstddef>
#include <cstdint>

#include "core/Domaine.h"
#include "core/Duree.h"
#include "platform/Horloge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace core;
  core::String texte;
  for (size_t i = 0; i + 1 < size; i += 2) texte.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  static const double F = platform::EncoderDate(2011, 9, 5);
  for (bool calendaire : {false, true}) {
    const TypeDomaine d = TMethodesDomaine::CreerDepuisStrDomaine(texte, calendaire, F);
    if (d.Image() & ~TypeDomaine::kMasque) __builtin_trap();  // weeks 1..52 only
  }
  TypeDomaine lu;
  if (lu.DepuisChaine(texte) && (lu.Image() & ~TypeDomaine::kMasque)) __builtin_trap();
  // Date formats come from print settings: any text is a format.
  const TypeDomaine semaines = TypeDomaine::DepuisImage(0x0000000000F0F062ull);
  (void)TMethodesDomaine::ToStrDatesAvecSeparateur(semaines, F, 0, 1e6, 0, 4, texte, u"et");
  (void)TMethodesDomaine::ToStrDatePremiereSemaine(semaines, F, F + 3, 1, texte);
  TFormateurDureeEnHeuresEtMinutes lecteur(u"h", u"mn", u" ");
  TypeDuree duree;
  if (!lecteur.TryChaineEnDuree(texte, duree) && duree.EstIndefinie()) __builtin_trap();
  TFormateurDureePourDebogage debogage;
  (void)debogage.TryChaineEnDuree(texte, duree);
  return 0;
}
