#pragma once
// The importers of a teacher base: one per destination table of the school
// base, each handed the rows of its table in the teacher base (and, for
// some, the copies of the rows the teacher deleted). An importer finds the
// school-base row that stands for a teacher row by a natural key, creates
// it through the table's data service when the table allows it, and
// records the pairing in the key translator so that the later tables can
// translate their references.
//
// Rules every importer follows:
// - its result is empty unless something went wrong or is worth a warning;
// - each reference of the row is translated with the referenced table's
//   class name; a reference that does not translate becomes 0;
// - a row is matched by a positioned search in the destination index of
//   the named key fields: only the first row at or after the key is
//   considered, and it is accepted when the named fields are equal (texts
//   trimmed, compared without regard to case and accents; the rest by
//   value). A table without such an index is walked in creation order;
// - the search by Ident accepts the row of the same Ident (rows that came
//   from the school base keep theirs in the teacher base);
// - a row the system created (origin of creation in the importer's range)
//   is first looked for by its origin alone;
// - a creation goes through the table's service, fetched by GUID from the
//   school base's proxies; the pairing follows unless the service answers
//   an error, and the service's result becomes the importer's;
// - an exception becomes an error carrying its message; an EResultat passes
//   through unchanged, except in the importers that say otherwise.
//
// The school base is the current base: the business lookups the importers
// make (teachers by name, rights) read it. An importer keeps nothing
// between rows.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "compare/comparers/ComparateurBasesVlq.h"
#include "compare/comparers/MasqueLigne.h"
#include "compare/comparers/Translateurs.h"
#include "core/Resultat.h"

namespace objectdb {
class TNetBase;
class TInfoChamp;
class TListeProxiesServicesInvocables;
}  // namespace objectdb

namespace compare::import {

using core::Cardinal;
using core::IResultat;
using core::String;
using core::TRef;
using model::queries::TBaseXiVlq;

class TImportBrisquetTable {
 public:
  TImportBrisquetTable(objectdb::TXiClientServeur_& AXiDest, TComparateurBasesVLQ& AComparateurs);
  virtual ~TImportBrisquetTable() = default;
  TImportBrisquetTable(const TImportBrisquetTable&) = delete;
  TImportBrisquetTable& operator=(const TImportBrisquetTable&) = delete;

  // A row the teacher deleted (its content, of the table's row type).
  // Nothing here.
  [[nodiscard]] virtual TRef<IResultat> SupprimerArticleImportBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                                       const void* AArticleSource);
  // A row of the teacher base: its number there and its content. Nothing here.
  [[nodiscard]] virtual TRef<IResultat> ImportDepuisBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                             Cardinal ANumeroArticleSource, const void* AArticleSource,
                                                             TTranslateurCle& ATranslateur);
  // "TImportBrisquetPays".
  virtual String NomImporteur() const = 0;

  // "TXiPays": the key the importer is found under and its pairings recorded under.
  String GetNomClasseXiDest() const { return FXiDest.ClassName(); }
  objectdb::TXiClientServeur_& GetXiDest() const { return FXiDest; }
  objectdb::TListeProxiesServicesInvocables* GetProxiesDest() const;
  TBaseXiVlq& BaseDest() const { return FComparateurs.BaseXiVlqDest(); }
  TComparateurBasesVLQ& Comparateurs() const { return FComparateurs; }

 protected:
  objectdb::TXiClientServeur_& FXiDest;
  TComparateurBasesVLQ& FComparateurs;
};

// ---- the described importers ----

struct TContexteImport;

// A reference of the row and the table it points into.
struct TTraductionImport {
  const char16_t* FChemin = nullptr;
  const std::type_info* FTable = nullptr;
};
// A creation through the table's service, from the key row (the source row,
// references translated): the service's result, and the new row's number.
using TCreationImport = TRef<IResultat> (*)(TContexteImport& AContexte, const void* AMasque, Cardinal& ANumeroCree);
// A condition the creation waits for (false: no creation, no result).
using TConditionCreation = bool (*)(TContexteImport& AContexte, const void* AMasque);
// The importer's own search before the described one (0: go on).
using TRecherchePropre = Cardinal (*)(TContexteImport& AContexte, const void* AMasque);
// A step before anything else (it raises to refuse the row).
using TPrealable = void (*)(TContexteImport& AContexte);

struct TDescriptionImport {
  const char16_t* FNom = nullptr;           // "TImportBrisquetPays"
  const std::type_info* FClasse = nullptr;  // the destination table, TXiPays
  std::vector<TTraductionImport> FTraductions{};
  TPrealable FPrealable = nullptr;
  // Built-in rows: the origins looked for alone, first (none when 0).
  core::Byte FOrigineMin = 0, FOrigineMax = 0;
  TRecherchePropre FRecherchePropre = nullptr;
  std::vector<const char16_t*> FCle{};    // the key fields of the destination index
  std::vector<const char16_t*> FEgaux{};  // the fields that must be equal
  bool FParIdent = false;               // when that finds nothing, the row of the same Ident
  TCreationImport FCreation = nullptr;  // none: match only
  TConditionCreation FConditionCreation = nullptr;
  bool FEResultatEnErreur = false;  // an EResultat becomes an error too
};

// What a creation or a condition sees.
struct TContexteImport {
  TImportBrisquetTable& Importeur;
  objectdb::TNetBase& NetBaseSource;
  TTranslateurCle& Translateur;
  // Every reference of the description translated.
  bool ToutTraduit = true;
  // The teacher base's row, as it came (its references untranslated).
  const void* ArticleSource = nullptr;
  objectdb::TListeProxiesServicesInvocables& Proxies() const;
};

// A row handed to an importer, or its key row, as the table's row type.
template <class T>
const T& L(const void* ALigne) {
  return *static_cast<const T*>(ALigne);
}
// The table's service from the school base's proxies.
template <class I, class C>
I& S(C& AContexte) {
  return *AContexte.Proxies().template Service<I>();
}
// The contracts name the rows of the tables without their layout.
template <class C, class T>
const C& Contrat(const T& ALigne) {
  return reinterpret_cast<const C&>(ALigne);
}

// The described fields resolved against the destination table.
struct TDescriptionImportResolue {
  struct TTraduction {
    const objectdb::TInfoChamp* Champ;
    String NomTable;
  };
  std::vector<TTraduction> Traductions;
  const objectdb::TInfoChamp* Origine = nullptr;
  objectdb::TIndexComparaison_* Index = nullptr;  // null: a walk
  std::vector<const objectdb::TInfoChamp*> Egaux;
};
// Raises std::logic_error naming the importer and what fails.
TDescriptionImportResolue ResoudreDescriptionImport(const TDescriptionImport& ADescription,
                                                    objectdb::TXiClientServeur_& ATable, TBaseXiVlq& ABase);

class TImportBrisquetDecrit : public TImportBrisquetTable {
 public:
  TImportBrisquetDecrit(const TDescriptionImport& ADescription, objectdb::TXiClientServeur_& AXiDest,
                        TComparateurBasesVLQ& AComparateurs);
  [[nodiscard]] TRef<IResultat> ImportDepuisBrisquet(objectdb::TNetBase& ANetBaseSource, Cardinal ANumeroArticleSource,
                                                     const void* AArticleSource, TTranslateurCle& ATranslateur) override;
  String NomImporteur() const override { return FDescription.FNom; }
  const TDescriptionImport& Description() const { return FDescription; }
  const TDescriptionImportResolue& Resolue() const { return FResolue; }

  // The destination row of a key row (the source row, references
  // translated); 0 when none.
  Cardinal Rechercher(TContexteImport& AContexte, const void* AMasque) {
    return RechercherSelon(FDescription, FResolue, GetXiDest(), AContexte, AMasque);
  }
  static Cardinal RechercherSelon(const TDescriptionImport& ADescription, const TDescriptionImportResolue& AResolue,
                                  objectdb::TXiClientServeur_& ADest, TContexteImport& AContexte, const void* AMasque);

  // The scratch key row.
  using TMasque = compare::TMasque;


 protected:
  // The body, under the exception rule of the description.
  [[nodiscard]] virtual TRef<IResultat> Importer(TContexteImport& AContexte, Cardinal ANumeroArticleSource,
                                                 const void* AArticleSource);
  // The references of the key row translated in place.
  void Traduire(TContexteImport& AContexte, void* AMasque) const;

  const TDescriptionImport& FDescription;
  TDescriptionImportResolue FResolue;
};

// Runs ACorps under the exception rule: an exception becomes an error
// carrying its message; an EResultat passes unless AEResultatEnErreur.
[[nodiscard]] TRef<IResultat> SousRegleExceptions(bool AEResultatEnErreur, const std::function<TRef<IResultat>()>& ACorps);

// Whether two texts differ once trimmed, compared without regard to case and accents.
bool LesChainesSontDifferentes(const String& AChaine1, const String& AChaine2);

// The current user may change the students' roll-call flag: replaceable
// (the session's rights decide); false until the program installs its own.
std::function<bool()>& RoutinePeutModifierAppelEleve();

// The descriptions of the match-only and match-else-create importers.
const std::vector<TDescriptionImport>& DescriptionsImportCorrespondance();
const std::vector<TDescriptionImport>& DescriptionsImportCreation();

// The importers of the reference and structure tables, by destination
// table class: one per table the school base holds. The registry and its
// two bases outlive them.
using TImportateurs = std::map<std::type_index, std::unique_ptr<TImportBrisquetTable>>;
TImportateurs CreerImportateursReferencesEtStructure(TComparateurBasesVLQ& AComparateurs);
// Their destination tables in an order where each follows the tables its
// references point into (the students after the classes and groups).
const std::vector<const std::type_info*>& OrdreImportReferencesEtStructure();

}  // namespace compare::import
