#pragma once
// The comparers of the twenty-one shared tables that have one: how a row
// of the source base finds its row in the destination base (by a natural
// key, see ComparateurBases.h), and, for a few, how two rows compare and how
// a row is described.
//
// The comparers whose search is one lookup (a table's lookup by name or
// code, or a named index at full level) are rows of one descriptor table:
// the comparer's name, which the messages show, its table, its lookup and
// its accent rule. The others are classes of their own.
//
// Lookups by rank (guardians, departments, professional domains,
// meta-subjects) read the destination base registered under its rank
// (model::queries::TContexteBaseCourante).
//
// A guardian's password is compared in clear in memory, never written into
// a message: "Article1.MotDePasse = **** et Article2.MotDePasse = ****".
// Logins are shown.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "compare/comparers/ComparateurBases.h"

namespace compare {

// The destination row of source row ANumeroSrc; nullopt when the source row
// cannot be read, 0 when it has no partner.
using TRechercheDescripteur = std::optional<Cardinal> (*)(TBaseXiQdr& ASrc, TBaseXiQdr& ADest, Cardinal ANumeroSrc,
                                                          bool AAuxAccentsPre);

struct TDescripteurComparateur {
  const char16_t* FNom;  // "TComparateurActeurDossier"
  TClasseTable FClasse;  // the table's class
  TRechercheDescripteur FRecherche;  // null: the search never finds a partner
  bool FAuxAccentsPre;  // the lookup ignores accents (trimmed, case and accents ignored)
};

// The descriptor rows, one per comparer whose search is one lookup.
const std::vector<TDescripteurComparateur>& DescripteursComparateursQdr();

// A comparer given by a descriptor row.
class TComparateurParDescripteur : public TComparateurTableQdr {
 public:
  TComparateurParDescripteur(const TDescripteurComparateur& ADescripteur, TComparateurBasesQdr* AComparateurs,
                             TBaseXiQdr& ABaseXiSrc, TBaseXiQdr& ABaseXiDest)
      : TComparateurTableQdr(AComparateurs, ABaseXiSrc, ABaseXiDest), FDescripteur(ADescripteur) {}
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
  String NomComparateur() const override { return FDescripteur.FNom; }

 private:
  const TDescripteurComparateur& FDescripteur;
};

// Name, first names and first address line (cut to 32 characters); the
// comparison of every item of the guardian, his contact row and his logins.
class TComparateurResponsable : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
  void Comparer(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
  void CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) override;
};

// A built-in civility by its origin, else (and a user one) by its name,
// accents ignored.
class TComparateurCivilite : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
};

// A built-in level by its origin, else (and a user one) by its label.
class TComparateurNiveau : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
  // Labels folded to ASCII, trimmed, case and accents ignored; 0 stands for an empty row.
  bool ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
};

class TComparateurMetaMatiere : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
  bool ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
  void CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) override;
  // The label of the row.
  void InfosErreur(Cardinal ANumeroSrc, const String& ATypeBase, String& AInfos) override;
};

class TComparateurLieuDossier : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
  void CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) override;
};

// The function translated first by its own comparer; then function, name and first name.
class TComparateurPersonnel : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
};

// Only the first event of the start date in the destination index is
// tried: same dates and hours, and the same title byte for byte.
class TComparateurInternetEvenement : public TComparateurTableQdr {
 public:
  using TComparateurTableQdr::TComparateurTableQdr;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
};

// The comparers of the shared tables for one pair of bases, by table class.
using TComparateursTables = std::map<TClasseTable, std::unique_ptr<TComparateurTableQdr, core::TLibereur>>;
void CreerComparateursQdr(TComparateurBasesQdr& AComparateurs, TComparateursTables& AComparateursTables);

}  // namespace compare
