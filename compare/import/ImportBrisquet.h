#pragma once
// TImportBrisquet: merges a teacher base (a stream of the single-teacher
// edition) into the school base of the current rank. The teacher base is
// read into a free rank of the base list, then each of its tables is handed,
// in the teacher base's item order, to the importer of the school table of
// the same class: first the rows the teacher deleted, then every row. The
// importers write through the school base's data services; the driver only
// steers them, gathers their reports into one result tree and counts the
// creations, modifications and deletions the school base announces.
//
// Nothing is raised out of Importer: every failure becomes a node of the
// result. The school base's rank and the current teacher are current again
// when Importer returns, whatever happened, and the teacher base's rank is
// freed.
//
// Only the owner teacher of the teacher base (the same teacher in the
// school base) or an administrator may import it: anybody else gets the
// refusal as an error and nothing is written. Who calls is asked of
// RoutineAppelantImport.
//
// One object per import; it owns the translator, the counters and the
// importers, never a base. Main thread only.
#include <functional>
#include <map>
#include <memory>

#include "compare/import/ImportBrisquetTable.h"
#include "compare/import/CompteursFusionImport.h"
#include "core/Flux.h"

namespace objectdb {
class TPublisher;
class TCustomNetDonnee;
}  // namespace objectdb

namespace compare::import {

namespace proprietaire {
class TMemoireImport;
}

inline constexpr char16_t kMessageImportRefuse[] =
    u"Import refusé : seuls le professeur propriétaire de cette base et un administrateur peuvent l'importer.";

// Who asks for the import: his teacher number in the school base (0: none)
// and whether he administers the base.
struct TAppelantImport {
  Cardinal NumeroProfesseur = 0;
  bool Administrateur = false;
};
// Replaceable (process state); by default AppelantConnecte: the current
// teacher and the connected user's administration right.
TAppelantImport AppelantConnecte();
std::function<TAppelantImport()>& RoutineAppelantImport();

// The importers of the school base's tables, the registry's pair given.
// Replaceable (tests); by default those of the reference and structure
// tables merged with the owner's.
using TFabriqueImportateurs = std::function<TImportateurs(TComparateurBasesVLQ&)>;
TFabriqueImportateurs& FabriqueImportateurs();
TImportateurs CreerImportateursParDefaut(TComparateurBasesVLQ& AComparateurs);

class TImportBrisquet {
 public:
  // The school base is the base registered under the current base rank.
  TImportBrisquet();
  // The school base given (its rank becomes the current one meanwhile for
  // nothing but the read; the caller makes it current for the merge).
  explicit TImportBrisquet(objectdb::TNetBase& ANetBaseDest);
  ~TImportBrisquet();
  TImportBrisquet(const TImportBrisquet&) = delete;
  TImportBrisquet& operator=(const TImportBrisquet&) = delete;

  // The whole import; the outcome is left in Resultat and InfosFusion.
  void Importer(core::TStream& AStreamBaseBrisquet);

  const TRef<IResultat>& Resultat() const { return FResultat; }
  const TVlqInfosFusionClient& InfosFusion() const { return FInfosFusionClient; }
  // The rank the teacher base was read into, during the last Importer.
  core::Integer RangBaseBrisquet() const { return FRangSrc; }

 private:
  [[nodiscard]] TRef<IResultat> TraitementImportation();
  void CreerImportsTables(TComparateurBasesVLQ& AComparateurs);
  TImportBrisquetTable* GetImportTable(objectdb::TCustomNetDonnee& ADonnee) const;
  [[nodiscard]] TRef<IResultat> SupprimerArticlesSupprimesBrisquet();
  [[nodiscard]] TRef<IResultat> ImporterBase();
  [[nodiscard]] TRef<IResultat> ImporterDonneesTable(objectdb::TCustomNetDonnee& ASource,
                                                     objectdb::TCustomNetDonnee& ADest);
  [[nodiscard]] TRef<IResultat> PostTraitement();
  // Whether the caller may import this teacher base.
  bool AppelantAutorise();
  void InitialiserInfosFusion();
  void AbonnerComptageFusion();
  void DesabonnerComptageFusion();
  // The counts of a run of changes of one class wait to be added to the
  // counters (the rows of a table change one after the other): added before
  // the counters are read, and when the counting stops.
  void VerserComptes();
  // The counters and what waits emptied.
  void OublierComptes();
  void SurModificationDest(objectdb::TPublisher& APublisher, const std::vector<String>& AChemin, void* AArgument);
  void SurSuppressionDest(objectdb::TPublisher& APublisher, const std::vector<String>& AChemin, void* AArgument);
  objectdb::TXiClientServeur_* GetXiDestDeClasse(const String& AClasse) const;
  // AImportateur writes the school's teachers (the owner may change with them).
  bool EcritLesProfesseurs(const TImportBrisquetTable& AImportateur) const;

  objectdb::TNetBase* FNetBaseDest = nullptr;
  TBaseXiVlq* FBaseXiDest = nullptr;
  objectdb::TNetBase* FNetBaseSrc = nullptr;
  TBaseXiVlq* FBaseXiBrisquet = nullptr;
  core::Integer FRangSrc = -1;
  TTranslateurCle FTranslateur;
  TImportateurs FImportateurs;
  // By the class name of the destination table.
  std::map<String, TImportBrisquetTable*> FDictionnaireImportBrisquetTable;
  TRef<IResultat> FResultat;
  TVlqInfosFusionClient FInfosFusionClient;
  bool FAbonneComptage = false;
  // During the passes: what the importers keep, and the class of the
  // school's teachers whose changes make it look the owner up again.
  proprietaire::TMemoireImport* FMemoireImport = nullptr;
  String FClasseProfesseurDest;
  String FClasseComptee;
  TypeInfosFusionClient FComptesEnAttente;
};

// The message of one level of the report: S under a node of AMessage made
// into AResultat (the first node of a level becomes the level's result; the
// later ones go under it). A node made for an error is an error, any other
// a warning node.
void AjouterSousResultat(const TRef<IResultat>& ASousResultat, TRef<IResultat>& AResultat, const String& AMessage);

// Whether a result tree holds an error anywhere.
bool ContientErreur(const TRef<IResultat>& AResultat);

}  // namespace compare::import
