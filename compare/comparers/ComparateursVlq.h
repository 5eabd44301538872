#pragma once
// The product tables' comparers (students, history rows, teaching services,
// absences, punishments, classes, subjects, teachers, assessment tables,
// school life, homework, publication and relation tables):
// one generic comparer, TComparateurVlq, driven by a description per table.
//
// A description says, for its table:
// - the search: the references translated through the other tables'
//   comparers (in order, each with its referenced table or the rule that
//   picks it from the row, its null rule and whether 0 is kept), then the
//   destination index and level, or a lookup of the destination base;
// - the comparison: the title, then the compared fields in message order,
//   each a path of the row type with its kind (see TGenreChamp);
// - the description of a row (InfosErreur) as parts appended in order;
// - the not-found form.
// An operation the description leaves empty keeps the base behaviour of
// TComparateurTableQdr (ComparateurBases.h). What a description cannot say
// is a small function of its member, named in its row.
//
// Paths are resolved against the row type when the comparer is made: a
// path that names no field, or a field of another size than its kind,
// raises std::logic_error there (ResoudreDescription).
//
// A password is compared by its type's equality and shown as "****" on
// both sides; logins show their clear text.
//
// To add a member: one row in a description list (DescriptionsVlq_*.cpp),
// with small functions of its own where needed, and its list in
// DescriptionsComparateursVlq.
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "compare/comparers/ComparateursQdr.h"
#include "objectdb/Index.h"
#include "objectdb/References.h"

namespace compare {

class TComparateurVlq;

// How two values of a compared field differ and how each is written.
enum class TGenreChamp : uint8_t {
  Entier,          // 32-bit number, decimal
  Brut16,          // 16-bit number, decimal of the raw value
  Reference,       // a Numero field: the referenced rows' Ident, each in its base
  Booleen,         // "-1" / "0"
  Date,            // date or date-time, default text
  Reel,            // 32- or 64-bit float, default text
  Chaine,          // String, exact comparison
  ChaineFixe,      // fixed-capacity string, every stored byte
  Enumeration,     // ordinal; the field's fixed message
  NomEnumeration,  // ordinal; values written as the enumeration's names
  Ordinal,         // enumeration; its ordinal in decimal
  Semaines,        // week set, TypeDomaine.Different; its text or the fixed message
  Login,           // encoded login, its type's equality; clear text
  MotDePasse,      // encoded password, its type's equality; "****"
  Propre,          // the field's own function writes its messages
};

// The table a reference points into, picked from the source row; null when
// the row's genre designates none.
using TChoixTable = const std::type_info* (*)(const void* ALigneSrc);
// The messages of a field compared by a function of its member.
using TComparaisonPropre = void (*)(const void* ALigne1, const void* ALigne2, std::vector<String>& AMessages);
// A field compared only when the source row says so.
using TConditionChamp = bool (*)(const void* ALigneSrc);
// The sub-errors of a field compared by a function of its member that asks
// other comparers (their own errors go under the row's title).
using TComparaisonErreurs = void (*)(TComparateurVlq& AComparateur, const void* ALigne1, const void* ALigne2,
                                     std::vector<TRef<IErreur>>& AErreurs);

// A referenced table: a fixed class, or the genre rule of the row; for a
// compared field or a description part, neither means the table the row
// type declares for the field (its declared reference, by genre where it
// has one).
struct TTableReferencee {
  const std::type_info* FClasse = nullptr;
  TChoixTable FChoix = nullptr;
  bool Donnee() const { return FClasse || FChoix; }
};

struct TTraduction {
  const char16_t* FChemin = nullptr;  // the reference field
  TTableReferencee FTable;
  bool FNulleOK = false;         // null accepted
  bool FZeroGarde = false;       // 0 stays 0 without asking
  bool FEchecDonneZero = false;  // a reference that does not translate becomes 0, the search goes on
};

struct TChampCompare {
  const char16_t* FLibelle = nullptr;  // the message's label ("InfoNaissance.Date")
  TGenreChamp FGenre = TGenreChamp::Entier;
  const char16_t* FChemin = nullptr;       // null: the label is the path
  TTableReferencee FTable;                 // references
  const char16_t* FMessageFixe = nullptr;  // enumerations; week sets that give no values
  const char16_t* FFormat = nullptr;       // "Libelle : %s <> %s": the formatted-messages shape
  bool FAvecInfos = false;  // a reference's message ends with " (" + InfosErreur of the destination's row + ")"
  bool FTableau = false;    // an array whose entries compare one by one: "Label[n]"
  // A reference read, on each side, in the table that side's row designates
  // (by default both in the one the source row designates).
  bool FTableParLigne = false;
  TConditionChamp FCondition = nullptr;
  TComparaisonPropre FPropre = nullptr;                // TGenreChamp::Propre: messages
  TComparaisonErreurs FPropreErreurs = nullptr;        // TGenreChamp::Propre: sub-errors
};

enum class TGenreTitre : uint8_t {
  Defaut,           // "Différence repérée sur l'article d'Ident = " + source Ident
  AvecDestEtInfos,  // + " avec l'article d'ident = " + destination Ident + InfosErreurSource
  AvecInfos,        // + " " + InfosErreurSource
  AvecDestEtChamp,  // + " avec l'article d'ident = " + destination Ident + " (" + FCheminTitre + ")"
  Format,           // FFormatTitre filled with the source Ident, then the destination Ident
};

// A part of a row's description; a reference part is the referenced row's
// description by its own comparer, appended with its prefix only when not empty.
enum class TGenrePartie : uint8_t { Texte, Nombre, DateCourte, Reference };
struct TPartieInfos {
  const char16_t* FPrefixe = nullptr;
  const char16_t* FChemin = nullptr;
  TGenrePartie FGenre = TGenrePartie::Texte;
  TTableReferencee FTable;
};

enum class TGenreNonTrouve : uint8_t {
  Defaut,     // the base behaviour
  Commun,     // "... : Ident =  " + Ident + " " + InfosErreurSource
  Multiligne  // header, "   Article.Ident = " + Ident, then the member's lines
};

// The destination index of a search, from the destination table.
using TIndexDe = objectdb::TIndexComparaison_* (*)(objectdb::TXiClientServeur_& ATableDest);
// A lookup of the destination base with the mask (the source row, its references translated).
using TRechercheDe = Cardinal (*)(TBaseXiVlq& ADest, const void* AMasque);
// The translation step of a member that a list cannot say; false: not found.
using TTraductionsPropres = bool (*)(TComparateurVlq& AComparateur, const void* ALigneSrc, void* AMasque);
// The member's own lines of the multi-line not-found message, each ending in "\r\n".
using TLignesNonTrouve = String (*)(TComparateurVlq& AComparateur, const void* ALigneSrc);
using TComparaisonCleUnique = bool (*)(TComparateurVlq& AComparateur, Cardinal ANumero1, Cardinal ANumero2,
                                       TRef<IErreur>& AErreur);

struct TDescriptionComparateurVlq {
  const char16_t* FNom = nullptr;           // "TComparateurEleve"
  const std::type_info* FClasse = nullptr;  // TXiEleve
  // Search.
  std::vector<TTraduction> FTraductions;
  TTraductionsPropres FTraductionsPropres = nullptr;  // instead of FTraductions
  TIndexDe FIndex = nullptr;
  int FNiveau = 0;                       // leading index fields compared, 0 all
  TRechercheDe FRecherche = nullptr;     // instead of FIndex
  bool FRechercheDepuisArticle = false;  // also answers RechercheDepuisArticle
  // Comparison: none when there is no field.
  TGenreTitre FTitre = TGenreTitre::Defaut;
  const char16_t* FCheminTitre = nullptr;
  const char16_t* FFormatTitre = nullptr;
  std::vector<TChampCompare> FChamps;
  TComparaisonCleUnique FComparerCleUnique = nullptr;
  // Description: none when there is no part.
  std::vector<TPartieInfos> FInfos;
  bool FInfosRognees = false;  // trimmed at both ends
  TGenreNonTrouve FNonTrouve = TGenreNonTrouve::Defaut;
  TLignesNonTrouve FLignesNonTrouve = nullptr;
};

// The fields of a description found in its row type.
struct TChampResolu {
  const objectdb::TInfoChamp* FInfo = nullptr;
  const objectdb::TReferencement* FReference = nullptr;  // the declared reference, when the table is not given
};
struct TDescriptionResolue {
  std::vector<TChampResolu> FTraductions;
  std::vector<TChampResolu> FChamps;
  std::vector<TChampResolu> FInfos;
  const objectdb::TInfoChamp* FTitre = nullptr;
};
// Raises std::logic_error naming the comparer and the path that fails.
TDescriptionResolue ResoudreDescription(const TDescriptionComparateurVlq& ADescription,
                                        objectdb::TXiClientServeur_& ATable);
// The class of the table a reference of ALigneSrc points into; nullopt for none.
std::optional<std::type_index> ClasseReferencee(const TTableReferencee& ATable, const TChampResolu& AChamp,
                                                const void* ALigneSrc);

class TComparateurVlq : public TComparateurTableVlq {
 public:
  TComparateurVlq(const TDescriptionComparateurVlq& ADescription, TComparateurBasesQdr* AComparateurs,
                  TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest);

  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override;
  bool RechercheDepuisArticle(const void* AArticle, Cardinal& ANumeroDest) override;
  void Comparer(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
  bool ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
  void CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) override;
  void InfosErreur(Cardinal ANumeroSrc, const String& ATypeBase, String& AInfos) override;
  String NomComparateur() const override { return FDescription.FNom; }

  const TDescriptionComparateurVlq& Description() const { return FDescription; }
  TBaseXiVlq& BaseSrc() const { return TComparateurTableVlq::FBaseXiSrc; }
  TBaseXiVlq& BaseDest() const { return TComparateurTableVlq::FBaseXiDest; }
  // The member's table in a base (raises the missing-row exception for a number that does not exist).
  objectdb::TXiClientServeur_& Table(TBaseXiQdr& ABase) const;
  const void* Ligne(TBaseXiQdr& ABase, Cardinal ANumero) const;
  // The same, kept for the comparer's two bases (a base's tables stay as they were made).
  objectdb::TXiClientServeur_& TableDe(TBaseXiQdr& ABase) const;
  // Through the registry: the destination row of ANumero of table AClasse; false when it does not translate.
  bool Traduire(std::optional<std::type_index> AClasse, Cardinal ANumero, bool ANulleOK, Cardinal& ATraduit);
  // The description of row ANumero of table AClasse by its comparer; empty when there is none.
  String InfosDe(std::optional<std::type_index> AClasse, Cardinal ANumero, const String& ATypeBase);
  // The registry's comparer of a table class, asked once; null when it has none.
  // Held without a reference: the registry owns every comparer and frees them together.
  IComparateurTable* ComparateurDe(std::type_index AClasse);

 private:
  std::optional<Cardinal> Rechercher(const void* ALigneSrc);
  String Titre(const void* ALigne1, const void* ALigne2, Cardinal ANumero1);
  void MessagesChamp(size_t AIndice, const void* ALigne1, const void* ALigne2, std::vector<String>& AMessages);

  const TDescriptionComparateurVlq& FDescription;
  objectdb::TXiClientServeur_& FTableSrc;
  objectdb::TXiClientServeur_& FTableDest;
  TDescriptionResolue FResolue;
  std::vector<std::pair<std::type_index, IComparateurTable*>> FComparateursConnus;
};

// The descriptions of every product comparer built here.
const std::vector<const TDescriptionComparateurVlq*>& DescriptionsComparateursVlq();
// Per list (DescriptionsVlq_*.cpp).
const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqEleves();
const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqClasses();
const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqVieScolaire();
const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqRelations();

// The product comparers for one pair of bases, by table class.
void CreerComparateursVlq(TComparateurBasesQdr& AComparateurs, TBaseXiVlq& ASrc, TBaseXiVlq& ADest,
                          TComparateursTables& AComparateursTables);

}  // namespace compare
