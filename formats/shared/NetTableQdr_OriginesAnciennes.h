#pragma once
// The origin of an old row named by its label: the old texts of the
// built-in rows, each with the kind (type, place kind, category...) it
// belongs to. The label is compared, trimmed of blanks around it, with the
// texts of the row's kind only, case ignored, accents significant.
#include <cstddef>
#include <functional>

#include "core/Chaines.h"
#include "core/Traduction.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"

namespace formats::shared {

// The texts old labels are compared with: the dictionary's text of a key,
// or Traduction's where a test puts its own.
struct TTraductionsAnciennes {
  std::function<String(const String&)> Traduction;
  String Texte(const String& ACle) const { return Traduction ? Traduction(ACle) : core::Traduire(ACle); }
};

// A label trimmed of the blanks around it, as old labels are compared.
inline String LibelleElague(String ALibelle) {
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(ALibelle);
  return ALibelle;
}

template <class O, class G>
struct TLibelleAncien {
  G Genre;
  O Origine;
  const char16_t* Texte;
};

// The origin of the first entry of kind AGenre whose text the trimmed label
// is; the user's origin (0) when none.
template <class O, class G, std::size_t N>
O OrigineDuLibelleAncienDeGenre(const String& ALibelle, G AGenre, const TLibelleAncien<O, G> (&ATextes)[N]) {
  const String libelle = LibelleElague(ALibelle);
  for (const auto& t : ATextes)
    if (t.Genre == AGenre && LibelleAncienEst(libelle, t.Texte)) return t.Origine;
  return O{};
}

}  // namespace formats::shared
