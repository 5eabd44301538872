#pragma once
// The comparison of two in-memory bases of one layout, a source and a
// destination, which numbered their rows apart: a row of one is found in
// the other only by a natural key (names, labels, codes, dates, references
// already translated), never by article number nor by Ident.
//
// - TComparateurBases, TComparateurBasesQdr: the root of one comparison,
//   which holds a generic comparer (ComparateurTableXi.h) per table and the
//   fields shown and not compared per table class. Made through core::Creer,
//   which runs the virtual field lists of every level after construction.
//   GetComparateurTable, the registry of table comparers, is given by the
//   product level.
// - IComparateurTable: what the import asks of a table comparer; one
//   TComparateurTableQdr subclass per table answers it (ComparateursQdr.h
//   for the shared tables). The registry owns its comparers: the interface
//   references callers receive do not free them.
//
// A comparer never changes either base, and never owns one.
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <typeindex>
#include <vector>

#include "compare/comparers/ComparateurTableXi.h"
#include "core/ObjetInterfacable.h"
#include "model/queries/BaseXiVlq.h"

namespace compare {

using model::queries::TBaseXiQdr;
using model::queries::TBaseXiVlq;
using TClasseTable = std::type_index;

// A set of lower-cased field names per table class, and one for every table.
class TDictionnaireChampsTables {
 public:
  using TEnsembleNoms = std::set<String>;
  // Once per class: a second call for the same class raises std::invalid_argument.
  void SetListeChamps(TClasseTable AClasse, const std::vector<String>& ANoms);
  void SetChampsToutesTables(const std::vector<String>& ANoms);
  // The class's set and the set for every table.
  TEnsembleNoms GetChamps(TClasseTable AClasse) const;

 private:
  std::map<TClasseTable, TEnsembleNoms> FDictionnaire;
  TEnsembleNoms FChampsToutesTables;
};

class TComparateurBases : public core::TObject {
 public:
  TComparateurBases(objectdb::TBaseXi& ABaseXiSrc, objectdb::TBaseXi& ABaseXiDest);
  // The field lists of every level, then a generic comparer for every table
  // of the source base, in the base's order.
  void AfterConstruction() override;

  const TAssociationClasseComparateur& AssociationClasseComparateur() const { return FAssociationClasseComparateur; }
  // Null for a class the source base does not hold.
  TComparateurTableXi* ComparateurXi(TClasseTable AClasse) const;
  TDictionnaireChampsTables::TEnsembleNoms GetChampsNonCompares(TClasseTable AClasse) const {
    return FDictionnaireChampsNonCompares.GetChamps(AClasse);
  }
  TDictionnaireChampsTables::TEnsembleNoms GetChampsAAfficher(TClasseTable AClasse) const {
    return FDictionnaireChampsAAfficher.GetChamps(AClasse);
  }

 protected:
  // Each level calls the level above first.
  virtual void InitialiserChampsAAfficher();
  virtual void InitialiserChampsNonCompares();
  // Replaces the class's generic comparer.
  void AjouterComparateur(TClasseTable AClasse, std::unique_ptr<TComparateurTableXi> AComparateur);

  objectdb::TBaseXi& FBaseSrc;
  objectdb::TBaseXi& FBaseDest;
  TAssociationClasseComparateur FAssociationClasseComparateur;
  TDictionnaireChampsTables FDictionnaireChampsNonCompares;
  TDictionnaireChampsTables FDictionnaireChampsAAfficher;
};

struct IComparateurTable;

class TComparateurBasesQdr : public TComparateurBases {
 public:
  TComparateurBasesQdr(TBaseXiQdr& ABaseXiSrc, TBaseXiQdr& ABaseXiDest)
      : TComparateurBases(ABaseXiSrc, ABaseXiDest), FBaseXiSrc(ABaseXiSrc), FBaseXiDest(ABaseXiDest) {}
  // The comparer of a table class; false when there is none.
  virtual bool GetComparateurTable(TClasseTable AClasse, TRef<IComparateurTable>& AComparateur) = 0;
  TBaseXiQdr& BaseXiSrc() const { return FBaseXiSrc; }
  TBaseXiQdr& BaseXiDest() const { return FBaseXiDest; }

 protected:
  void InitialiserChampsAAfficher() override;
  void InitialiserChampsNonCompares() override;

  TBaseXiQdr& FBaseXiSrc;
  TBaseXiQdr& FBaseXiDest;
};

// The contract of a table comparer. ANumero1/ANumeroSrc are article numbers
// of the source base, ANumero2/ANumeroDest of the destination base.
struct IComparateurTable : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{D2C0D414-ECAE-420B-B845-E0B032CDC5A7}");
  // Two corresponding rows; AErreur empty when they agree.
  virtual void Comparer(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) = 0;
  // True when the natural keys agree; otherwise false and an error.
  virtual bool ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) = 0;
  // The error describing a source row without partner.
  virtual void CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) = 0;
  // A short description of a row of "BaseSource" or "BaseDest"; empty when it does not exist.
  virtual void InfosErreur(Cardinal ANumeroSrc, const String& ATypeBase, String& AInfos) = 0;
  // The destination row of source row ANumeroSrc. A source row that cannot
  // be read translates only when it is 0 and null references are accepted
  // (ANumeroDest is then untouched).
  virtual bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) = 0;
  // The same for a row given by its content (of the table's record type).
  virtual bool RechercheDepuisArticle(const void* AArticle, Cardinal& ANumeroDest) = 0;
};

inline constexpr char16_t kBaseSource[] = u"BaseSource";
inline constexpr char16_t kBaseDest[] = u"BaseDest";

class TComparateurTableQdr : public core::TObjetInterfacable, public virtual IComparateurTable {
 public:
  // Owned by its registry, not freed by its last interface release.
  TComparateurTableQdr(TComparateurBasesQdr* AComparateurs, TBaseXiQdr& ABaseXiSrc, TBaseXiQdr& ABaseXiDest)
      : FComparateurs(AComparateurs), FBaseXiSrc(ABaseXiSrc), FBaseXiDest(ABaseXiDest) {}

  // Defaults: no comparison, no unique-key comparison, the generic
  // not-found message, no description, no search by content.
  void Comparer(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
  bool ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) override;
  void CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) override;
  void InfosErreur(Cardinal ANumeroSrc, const String& ATypeBase, String& AInfos) override;
  bool RechercheDepuisArticle(const void* AArticle, Cardinal& ANumeroDest) override;
  bool RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) override = 0;

  // The name the messages show ("TComparateurResponsable").
  virtual String NomComparateur() const { return ClassName(); }
  // "BaseSource" or "BaseDest" (exact); null otherwise.
  TBaseXiQdr* GetBaseXi(const String& ATypeBase) const;
  // True exactly for number 0 with null references accepted.
  static bool ReferenceNulleAcceptee(Cardinal ANumeroSrc, bool AReferenceNulleOK) {
    return ANumeroSrc == 0 && AReferenceNulleOK;
  }
  // InfosErreur of the source row, between brackets when not empty.
  String InfosErreurSource(Cardinal ANumeroSrc);

 protected:
  // A search's answer from what it found: nullopt when the source row could
  // not be read, else the destination row (0 for none).
  static bool Reponse(std::optional<Cardinal> ATrouve, Cardinal ANumeroSrc, Cardinal& ANumeroDest,
                      bool AReferenceNulleOK) {
    if (!ATrouve) return ReferenceNulleAcceptee(ANumeroSrc, AReferenceNulleOK);
    ANumeroDest = *ATrouve;
    return *ATrouve != 0;
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IComparateurTable>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  TComparateurBasesQdr* FComparateurs;  // not owned
  TBaseXiQdr& FBaseXiSrc;
  TBaseXiQdr& FBaseXiDest;
};

// The product tables' comparers: the same bases, typed.
class TComparateurTableVlq : public TComparateurTableQdr {
 public:
  TComparateurTableVlq(TComparateurBasesQdr* AComparateurs, TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest)
      : TComparateurTableQdr(AComparateurs, ABaseXiSrc, ABaseXiDest), FBaseXiSrc(ABaseXiSrc), FBaseXiDest(ABaseXiDest) {}
  TBaseXiVlq* GetBaseXi(const String& ATypeBase) const;

 protected:
  TBaseXiVlq& FBaseXiSrc;
  TBaseXiVlq& FBaseXiDest;
};

// The interface of a comparer the caller keeps owning.
TRef<IComparateurTable> InterfaceComparateur(TComparateurTableQdr& AComparateur);

}  // namespace compare
