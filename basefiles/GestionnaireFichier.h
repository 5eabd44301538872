#pragma once
// TGestionnaireFichier: every operation on the file of a base (analyse,
// open, close, save through the database server, backup ".sauv", save as,
// copy, rename, delete, create). One manager is made for one operation on
// one base (not owned) and freed after it. Everything that talks to the user
// goes through IIHMGestionFichier (the screenless form when none is given).
//
// TGestionnaireFichierClients is the web server's (client-server edition):
// after reading a base older than 12.0.0.0 it records the base's origin and
// offers to save the converted base under a new name. The program registers
// TInstanciateurGestionnaireFichierClients in the extension registry
// (EnregistrerGestionnaireFichier); CreerDepuisApplication asks it.
//
// Files: a backup is written to ".$$$" beside its target and renamed over
// ".sauv" only once complete, so a failed copy leaves the previous backup
// as it was. Rename and delete touch regular files of the base's one folder
// whose name matches exactly; they never follow a link, never recurse, and a
// rename never replaces an existing file. A base on a removable drive whose
// backup is not allowed there is backed up in the data folder under the
// base's name.
//
// The files readable by LireLaBase are those of the product's current
// reader. A file is analysed, its reader checked and its records walked to
// its end before the current base is closed for it
// (OuvrirBaseDansInterface): a file that is no base, of a later version, of
// a reader not accepted, cut short or damaged leaves that base loaded, and
// the message says why.
//
// Hooks the program wires (each unset one answers as stated, no screen
// needed): the cleaning dialog (unset: the question goes through the
// message routines, headless "no"), the cleaning itself (unset: false), the
// database server's save of its base (unset: "no connection"), the return
// to the normal working mode before a close (unset: true), the emptying of
// the business layer's caches of a base, after its close and after a read
// that failed (unset: nothing).
//
// Rank 0 keeps its pair in the list of bases when closed (its tables
// closed): the list cannot make that pair again without its factory; the
// other ranks are freed. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>

#include "basefiles/IHMGestionFichier.h"
#include "core/TypeVersion.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "objectdb/NetBase.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

using core::Cardinal;
using core::Integer;

// The cleaning confirmed or done answers false: the read fails with this.
QUORVEL_EXCEPTION_NET(EEchecNettoyageBase, objectdb::EExceptionNet)

class TGestionnaireFichier {
 public:
  // With a file name the file is analysed at once (its reader and version):
  // a base exception shows its result's message, any other goes to
  // GererException and is raised again when that answers false.
  TGestionnaireFichier(const String& ANomFichier, TRef<IIHMGestionFichier> AIHM, objectdb::TNetBase* ABase);
  virtual ~TGestionnaireFichier();
  TGestionnaireFichier(const TGestionnaireFichier&) = delete;
  TGestionnaireFichier& operator=(const TGestionnaireFichier&) = delete;

  // The manager of the instanciator registered for the application (a
  // TGestionnaireFichierClients when none is).
  static std::unique_ptr<TGestionnaireFichier> CreerDepuisApplication(const String& ANomFichier, objectdb::TNetBase* ABase,
                                                                      TRef<IIHMGestionFichier> AIHM = {});

  const String& GetNomFichier() const { return FNomFichier; }
  objectdb::TNetFormatterClass GetClassFormatter() const { return FClassFormatter; }
  const core::TypeVersion& GetVersion() const { return FVersion; }
  bool GetEchecOuverture() const { return FEchecOuverture; }
  objectdb::TNetBase* GetBase() const { return FBase; }
  IIHMGestionFichier& IHM() const { return *FIHM; }
  void SetGestionnaireResultatVerrouillage(objectdb::IGestionResultatVerrouillageFichier* A) { FVerrouillage = A; }
  // Where a backup refused on a removable drive goes; empty: beside the base.
  void SetRepertoireDonnees(const std::filesystem::path& ARepertoire) { FRepertoireDonnees = ARepertoire; }
  // Whether LireLaBase reads files of that reader.
  static bool LecteurAccepte(objectdb::TNetFormatterClass AClasse);
  // The header size the file's reader declares; 0 on any error or without reader.
  static Integer GetTailleEnteteFichier(const String& ANomFichier, Integer ARangBase);
  // The analysed file walked record by record without reading a record's
  // content; false (and the message why) for a file cut short or damaged.
  // A file whose last appended command alone is cut passes: the read keeps
  // what comes before it.
  bool VerifierFichierEntier();

  // ---- the program's entries ----
  // Analyses the file; when it can be read, closes the base of that rank
  // with confirmation, then reads the file into it without cleaning.
  static bool OuvrirBaseDansInterface(const String& ANomFichier, Integer ARangBase,
                                      objectdb::IGestionResultatVerrouillageFichier* AVerrouillage,
                                      TRef<IIHMGestionFichier> AIHM = {});
  // True when that base (-1: the current one) is not loaded; else
  // PeutFermerBase must agree, then the base is closed.
  static bool FermerBaseAvecConfirmation(bool APourQuitter, Integer ARangBase = -1);
  // True when no base is assigned to rank 0; else closes it.
  static bool FermerBaseDansInterface();
  static bool DemanderEtCopierBase(Integer ARangBase);
  static bool DemanderEtCreerBase(Integer ARangBase, TRef<IIHMGestionFichier> AIHM,
                                  objectdb::IGestionResultatVerrouillageFichier* AVerrouillage);
  // Each failure raises EExceptionNet with its text; the base is not needed.
  static void RenommerLaBase(const String& ANomFichier, const String& ANouveauNom);
  static void SupprimerLaBase(const String& ANomFichier);

  // ---- operations on this manager's base ----
  // The file into the base; false (and a message) on failure, after which
  // the base is closed. A refused cleaning raises EEchecNettoyageBase.
  bool LireLaBase(bool AAvecNettoyage, const String& ANomFinalParDefaut = {});
  // The base's tables closed and the manager forgets it; true.
  bool FermerLaBase();
  bool EnregistrerLaBaseCourante();
  bool EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur);
  bool EnregistrerLaBaseSous(const String& ARepertoire);
  // The whole base written under ANomCopie, with the files named like it
  // beside it but its backups and archives, behind a wait titled ATitre.
  // Raises when no copy is made (no base, or its write failed); the result
  // holds what the copy could not write.
  [[nodiscard]] TRef<core::IResultat> CreerCopieDeLaBase(const String& ANomCopie, const String& ATitre);
  bool CreerBase(const String& ANomFichier);
  // The backup name EnregistrerFichierSauvegarde uses (its temporary file
  // is the same with ".$$$"); empty for a base without a name.
  std::filesystem::path NomSauvegarde(bool AAutoriseSurAmovible) const;
  // The rule: beside the base, unless it lies on a removable drive where
  // backups are not allowed and a data folder is known.
  static std::filesystem::path NomSauvegardeDe(const std::filesystem::path& ABase, bool AAutoriseSurAmovible,
                                               bool ASurAmovible, const std::filesystem::path& ARepertoireDonnees);

  // ---- hooks ----
  static std::function<bool()>& ConfirmationNettoyage();
  static std::function<bool()>& ProcedureNettoyage();
  // Asks the database server to save its base; raises on failure.
  static std::function<void()>& SauvegardeServeur();
  static std::function<bool(bool APourQuitter)>& RetourModeNormal();
  static std::function<void()>& ViderCachesBase();

 protected:
  virtual bool PeutFermerBase(bool APourQuitter);
  virtual void ApresLectureBase(bool AAvecNettoyage, const String& ANomFinalParDefaut);
  virtual void ApresEnregistrementSous() { MAJApresChargementDeBase(); }
  virtual bool ApresCreationBase();
  virtual void AvantEnregistrementCourant() {}
  virtual void ApresEnregistrementCourant();
  virtual void AvantFermeture() {}
  virtual void MAJApresChargementDeBase() {}

  // The base's origin through its information service; false when the
  // service is missing or refuses.
  bool EnregistrerProvenance(model::assessment::TypeGenreProvenance AProvenance, const String& ACode);

 private:
  void Analyser();
  // CreerCopieDeLaBase for the menus and the backup: true for a whole copy.
  // A copy refused or incomplete is shown; a failed write is the caller's
  // to tell.
  bool CopierLaBase(const String& ANomCopie, const String& ATitre);
  // The base's rank freed in the list (not rank 0) when the list holds this base.
  void OublierBase();

  objectdb::TNetBase* FBase;
  TRef<IIHMGestionFichier> FIHM;
  String FNomFichier;
  objectdb::TNetFormatterClass FClassFormatter = nullptr;
  core::TypeVersion FVersion;
  bool FEchecOuverture = true;
  objectdb::IGestionResultatVerrouillageFichier* FVerrouillage = nullptr;
  std::filesystem::path FRepertoireDonnees;
};

class TGestionnaireFichierClients : public TGestionnaireFichier {
 public:
  using TGestionnaireFichier::TGestionnaireFichier;

 protected:
  void ApresLectureBase(bool AAvecNettoyage, const String& ANomFinalParDefaut) override;
};

struct IInstanciateurGestionnaireFichier : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{9995C9C8-F205-4A5D-8BAD-7DE9A366BE50}");
  virtual std::unique_ptr<TGestionnaireFichier> Instancier(const String& ANomFichier, objectdb::TNetBase* ABase,
                                                           TRef<IIHMGestionFichier> AIHM) = 0;
};

class TInstanciateurGestionnaireFichierClients : public core::TObjetInterfacable,
                                                 public virtual IInstanciateurGestionnaireFichier {
 public:
  explicit TInstanciateurGestionnaireFichierClients(std::filesystem::path ARepertoireDonnees)
      : core::TObjetInterfacable(true), FRepertoireDonnees(std::move(ARepertoireDonnees)) {}
  std::unique_ptr<TGestionnaireFichier> Instancier(const String& ANomFichier, objectdb::TNetBase* ABase,
                                                   TRef<IIHMGestionFichier> AIHM) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::filesystem::path FRepertoireDonnees;
};

// Registers the web server's instanciator (its backups refused on a
// removable drive go to ARepertoireDonnees); the GUIDs registered.
std::vector<core::TGUID> EnregistrerGestionnaireFichier(const std::filesystem::path& ARepertoireDonnees);

}  // namespace basefiles
