#pragma once
// ENUMERATION: the four short lists (professions, kinship links, student
// regimes and statuses) that bases of this product before 10.0.0.0 kept in
// one table, tagged by kind. The table exists only while such a base is
// read: its instanciator adds the in-memory table to the base first.
//
// The old rows of other tables name an ENUMERATION ident:
// GetNouveauNumeroDeLEnumerationDIdent gives the row of the current list that
// replaces it, made once through that list's service and then kept in the
// cache of its kind (the program's, emptied each time the table is
// registered). Student regimes are not carried over.
#include <map>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Commun.h"

namespace formats::shared {

enum class TypeGenreEnumerationAvant11_0_0 : core::Byte { Profession, LienDeParente, RegimeEleve, StatutEleve };
QUORVEL_DECRIRE_ENUM(TypeGenreEnumerationAvant11_0_0, Profession, LienDeParente, RegimeEleve, StatutEleve)

namespace enumeration {
QUORVEL_CHAMPS_NET(Ident, Libelle, Genre, Bourrage)
// The label kept as stored once its length is checked: a damaged one is
// refused here, not when the row is used.
struct TLibelleVerifie {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, const TypeChaineAnsiAncienne<36>& AValeur, Ligne& X, TRef<core::IErreur>&) {
    (void)AValeur.VersChaine();
    X.Libelle = AValeur;
  }
};
}  // namespace enumeration

// The table's only layout: stated whole.
struct TypeNetEnumerationVLQAvant11_0_0
    : TDispositionNet<
          44, enumeration::Ident<Cardinal>, enumeration::Libelle<TTexteAnsi<36>, enumeration::TLibelleVerifie>,
          enumeration::Genre<TypeGenreEnumerationAvant11_0_0>, enumeration::Bourrage<core::Byte[3], TIgnore>> {};

// The in-memory row: the stored record's fields.
struct TypeEnumerationVLQAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<36> Libelle;
  TypeGenreEnumerationAvant11_0_0 Genre = TypeGenreEnumerationAvant11_0_0::Profession;
};
QUORVEL_DECRIRE_RECORD(TypeEnumerationVLQAvant11_0_0, Ident, Libelle, Genre)

// Its only key is the unique ident.
class TXiEnumerationVlqAvant11_0_0 : public objectdb::TXiConvention<TypeEnumerationVLQAvant11_0_0> {};

// The replacements made for the base being read: one map per converted
// kind, from an ENUMERATION article number to the replacing row's number.
class TContexteEnumerationsAnciennes {
 public:
  static TContexteEnumerationsAnciennes& Courant();
  std::map<Cardinal, Cardinal>& Cache(TypeGenreEnumerationAvant11_0_0 AGenre);
  // Empties the three caches (each registration, and the tests).
  void Reinitialiser();

 private:
  std::map<Cardinal, Cardinal> FCaches[3];  // professions (and any other kind), kinship links, statuses
};

class TNetEnumerationVLQAvant11_0_0
    : public TNetXiQdrDisposition<TypeEnumerationVLQAvant11_0_0, TypeNetEnumerationVLQAvant11_0_0, false> {
  QUORVEL_CLASSE(TNetEnumerationVLQAvant11_0_0, TNetXiQdr)

 public:
  using TNetXiQdrDisposition::TNetXiQdrDisposition;
  // No initial rows.
  void FaireApresLectureDonnee(TRef<core::IErreur>&) override {}

  // The number, in the current list of its kind, of the row replacing the
  // ENUMERATION row of ident AIdentEnumeration: from the cache, else made
  // through the list's service (long label only) and cached; 0 for no such
  // row, a student regime, a missing service or a failed creation (nothing
  // cached then).
  static Cardinal GetNouveauNumeroDeLEnumerationDIdent(TBaseXi* ABaseXi, Cardinal AIdentEnumeration);
};

// The class of ENUMERATION for a base, nil when the base has no such table.
TypeClasseNetXi ClasseNetEnumeration(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
objectdb::TNetXi* InstancierEnumeration(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
