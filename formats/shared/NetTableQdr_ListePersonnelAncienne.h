#pragma once
// The timetabling product's older layouts of the label-only staff lists
// (teachers' functions, grades, assignment and service modes): ident and
// label, no origin. The origin is derived from the label once it has been
// cut to the row's capacity.
#include <initializer_list>
#include <utility>

#include "formats/shared/NetTableQdr_Commun.h"

namespace formats::shared {

#pragma pack(push, 1)
struct TypeNetListePersonnelZKTAvant1500 {
  static constexpr Integer kTailleBrute = 32;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<28> Libelle;
};
struct TypeNetListePersonnelZKTAvant1600 {
  static constexpr Integer kTailleBrute = 56;
  Cardinal Ident = 0;
  core::TypeChaineCourte25 Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetListePersonnelZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetListePersonnelZKTAvant1500, Libelle, 4);
QUORVEL_TAILLE_BRUTE(TypeNetListePersonnelZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetListePersonnelZKTAvant1600, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetListePersonnelZKTAvant1500, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetListePersonnelZKTAvant1600, Ident, Libelle)

// True when the label is the text, case ignored by the platform collation,
// accents significant.
bool LibelleAncienEst(const String& ALibelle, const char16_t* ATexte);

// The origin of the first text the label is, in the order given; the
// user's origin (0) when none.
template <class O>
O OrigineDuLibelleAncien(const String& ALibelle, std::initializer_list<std::pair<const char16_t*, O>> ATextes) {
  for (const auto& t : ATextes)
    if (LibelleAncienEst(ALibelle, t.first)) return t.second;
  return O{};
}

// Reads an old label-only row: ident, label (an ANSI one cut to the row's
// capacity), then the origin AOrigine derives from the label.
template <class Row, class Stored, auto AOrigine>
class TNetListePersonnelAncienneQdr : public TNetXiQdrType<Row, Stored> {
 public:
  using TNetXiQdrType<Row, Stored>::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, Row& X, TypeNetCommande) override {
    X.Ident = N.Ident;
    X.Libelle = N.Libelle.VersChaine();
    X.OrigineCreation = AOrigine(X.Libelle.VersChaine());
    return {};
  }
};

#define QUORVEL_LISTE_PERSONNEL_ANCIENNE(Classe, Ligne, Stocke, Origine)                  \
  class Classe : public TNetListePersonnelAncienneQdr<Ligne, Stocke, &Origine> {           \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                                                      \
                                                                                           \
   public:                                                                                 \
    using TNetListePersonnelAncienneQdr::TNetListePersonnelAncienneQdr;                    \
  };

}  // namespace formats::shared
