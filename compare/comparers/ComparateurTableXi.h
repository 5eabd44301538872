#pragma once
// The generic comparison of two tables of the same record type, row by
// row, and the field index it pairs rows with.
//
// TComparateurTableXi.LancerComparaison pairs every source row with a
// destination row equal to it, once its references are translated through
// the pairs already made (TTranslateurReference, shared by every table of
// one pair of bases: compare referenced tables first), then compares the
// pair field by field. Rows are found by the destination table's first
// uniformly unique index other than the ident's, or, when there is none or
// it holds a reference, by equality of every compared field. A table whose
// rows reference their own table is compared in two passes: the second
// translates the self-references through the pairs of the first.
//
// Nothing raises to the caller: every failure becomes an error of the
// result tree, titled "Table [<class>]", one sub-error per row, and the run
// goes on with the next row. A field name that is no field of the record is
// reported and left out; a destination table of another class is reported
// and not compared. Neither table is changed (the field index is a
// hook of the destination table for the run only).
//
// Value texts are the fields' texts, but for encoded passwords, which show
// "****", and logins, which show their clear text.
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "compare/comparers/Translateurs.h"
#include "core/Resultat.h"
#include "objectdb/BaseXi.h"
#include "objectdb/Index.h"

namespace compare {

using core::IErreur;
using core::TRef;
using objectdb::TInfoChamp;
using objectdb::TXiClientServeur_;

class TComparateurTableXi;
// Table class -> its generic comparer (owned by TComparateurBases).
using TAssociationClasseComparateur = std::map<std::type_index, std::unique_ptr<TComparateurTableXi>>;

// Raised by the reference translation of the generic comparison.
class ExceptionTranslationNumero : public std::runtime_error {
 public:
  explicit ExceptionTranslationNumero(const String& AMessage);
  const String& Message() const { return FMessage; }

 private:
  String FMessage;
};

// A sorted index over an explicit list of fields, filled with every row of
// its table; it leaves its table when destroyed.
class TIndexComparaisonChamps : public objectdb::TIndexComparaisonInterne_ {
 public:
  TIndexComparaisonChamps(objectdb::TXi* AXi, const std::vector<TInfoChamp*>& AChamps);
  ~TIndexComparaisonChamps() override;
  // The fields whose comparison is not 0, in index order.
  std::vector<TInfoChamp*> CompareContenus_(const void* AContenuSrc, const void* AContenuDest) const;
  const std::vector<TInfoChamp*>& Champs() const { return FChamps; }
  String ToString() const override;

 private:
  std::vector<TInfoChamp*> FChamps;
};

// The text of a field's value in a comparison message.
String TexteValeurChamp(const TInfoChamp& AChamp, const void* AContenu);

class TComparateurTableXi {
 public:
  // ABaseDest gives the destination tables, in which the references read
  // by ident take their idents.
  explicit TComparateurTableXi(objectdb::TBaseXi* ABaseDest) : FBaseDest(ABaseDest) {}

  void SetAssociationClasseComparateur(const TAssociationClasseComparateur* AAssociation) {
    FAssociationClasseComparateur = AAssociation;
  }
  void SetTranslateurReferences(TTranslateurReference* ATranslateur) { FTranslateurReferences = ATranslateur; }

  // AErreur is empty when the tables agree. Names compare ignoring case;
  // no field named to show means every field is shown.
  void LancerComparaison(TXiClientServeur_& ATableSrc, TXiClientServeur_& ATableDest, TRef<IErreur>& AErreur,
                         const std::vector<String>& AChampsAAfficher, const std::vector<String>& AChampsNonCompares);

  // "name : value", the fields shown joined by ASeparateur; a reference
  // shown after the first field adds the referenced row's description by
  // its own comparer, when that one was given fields to show.
  String StrArticle(const void* AContenu, const String& ASeparateur, TXiClientServeur_& ATable) const;

  bool MoinsDeChampsAAfficher() const { return FMoinsDeChampsAAfficher; }

 private:
  // The row read and its references translated into AMasque; else its error.
  TRef<IErreur> PreparerArticle(TXiClientServeur_& ATableSrc, Cardinal ANumero, void* AArticle, void* AMasque);
  void TraduireReferences(TXiClientServeur_& ATableSrc, void* AMasque);
  TRef<IErreur> ComparerContenus(TXiClientServeur_& ATableSrc, TXiClientServeur_& ATableDest, const void* AArticle,
                                 const void* AMasque, Cardinal ANumeroDest);

  objectdb::TBaseXi* FBaseDest;
  const TAssociationClasseComparateur* FAssociationClasseComparateur = nullptr;  // not owned
  TTranslateurReference* FTranslateurReferences = nullptr;                        // not owned
  std::vector<TInfoChamp*> FChampsAAfficher;
  bool FMoinsDeChampsAAfficher = false;
  // Per run.
  std::unique_ptr<TIndexComparaisonChamps> FIndexComparaisonChamps;
  objectdb::TIndexComparaison_* FIndexTrouverArticle = nullptr;  // not owned
  const TXiClientServeur_* FTableVerifAutoRef = nullptr;
  bool FAvecAutoReferencement = false;
  std::vector<Cardinal> FNumerosArticlesTrouves;
};

}  // namespace compare
