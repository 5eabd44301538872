#pragma once
// The persisted side of a base: its files (file 0 is the control file,
// which names the base), its data items and which file stores each, its
// version (declaring the items of that version), the version read and the
// product that wrote the file read, its states, its events and its work
// session; loading it from a stream or from its files, creating, writing
// and locking its files.
//
// Ownership: the base owns its files and its data items; the in-memory base
// is not owned. Items hold the base by plain pointer and ask it for the
// interfaces of InterfacesNetBase.h. Owned lifetime (not counted).
//
// The stream of a whole base is one stream block per base file, in file
// order, each holding the complete file; an empty block is a file not sent.
//
// A load is a TChargementBase (ChargementBase.h) built by the caller: its
// source, what the reading finds, its progress and its messages. The base
// and its files read it while the load runs.
//
// Failures: the loading, creating and writing calls below throw when they
// fail, and leave nothing half-open behind them. What they return is never a
// failure but the warnings of a call that succeeded (items read or written
// with errors), nullptr when there were none. The calls answering bool say
// so; they never throw.
//
// Writing the files is crash-safe: each file is replaced by rename after
// its new content is on disk. Files of an older layout are deleted only once
// the new ones are written (never before).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/EvenementsMulticast.h"
#include "core/ProprietesPubliees.h"
#include "core/Verification.h"
#include "objectdb/ControleBase.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "objectdb/NotificateurReseau.h"
#include "objectdb/Publisher.h"

namespace objectdb {

enum class TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_ChargementBaseChangeVAD,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DestructionBase
};

enum class TypeOptionVerrouillage : uint8_t { ov_PasControleBase, ov_SeulementPasVerrouille };
using TModeOuvertureFichierDynArray = std::vector<TypeModeOuvertureFichier>;

class TNetBase;
class TCompresseurZip;
class TListeProxiesServicesInvocables;
using PListeProxies = std::unique_ptr<TListeProxiesServicesInvocables, core::TLibereur>;

// The opening and closing of the in-memory base, fired on the application's
// events manager (ABase is nil when no in-memory base is bound).
using TNotifOpenCloseBaseXi =
    core::TMethode<struct TNotifOpenCloseBaseXiTag, void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// The progress of a load or a save. The base has no user interface: the
// application gives its own (service mode: none, or a journal).
struct IProgressionBase {
  virtual ~IProgressionBase() = default;
  virtual void SetTitre(const String& ATitre) = 0;
  virtual void SetMaximum(Integer AMaximum) = 0;
  virtual void SetValeur(Integer AValeur) = 0;
  virtual Integer GetValeur() = 0;
  virtual void Afficher() = 0;
  virtual void Cacher() = 0;
};

// Rewrites a base file whose appended commands cannot be replayed after a
// conversion; true when the file was rewritten (the load is then run again).
struct ICompactageNetBase {
  virtual ~ICompactageNetBase() = default;
  virtual bool CompacterBase(const String& ANomFichier, TypeProduitQuorvel AProduit,
                             const core::TypeVersion& AVersion) = 0;
};

// The application's hooks on a base (its base factory).
struct IPersonnalisationNetBase {
  virtual ~IPersonnalisationNetBase() = default;
  virtual void SurOuvertureBase(TNetBase& ANetBase) = 0;
  virtual void SurChargementDepuisStream(TNetBase& ANetBase) = 0;
  virtual void SurFermetureBase(TNetBase& ANetBase) = 0;
  // The reading and writing classes of the application's bases.
  virtual TRef<IListeNetFormatterClass> GetListeNetFormatterClass() = 0;
};

// Whether a save also writes the user's information file.
enum class TypeOptionGestionInfosUtilisateurs : uint8_t { oguSansEcriture, oguEcritureSiGere, oguForcerEcriture };

// Told when locking the files in a mode fails or succeeds; a receiver that
// raises stops the locking there.
struct IGestionResultatVerrouillageFichier {
  virtual ~IGestionResultatVerrouillageFichier() = default;
  virtual void GestionEchecVerrouillage(TNetBase& ANetBase, TypeModeOuvertureFichier AModeOuverture,
                                        const std::vector<String>& AFichiersEnEchec,
                                        TypeModeOuvertureFichier AModeSuivant) = 0;
  virtual void GestionReussiteVerrouillage(TNetBase& ANetBase, TypeModeOuvertureFichier AModeOuverture) = 0;
};

// The receiver that reports a failure by raising EExceptionVerrouillageFichier.
class TGestionnaireResultatVerrouillageFichier : public IGestionResultatVerrouillageFichier {
 public:
  void GestionEchecVerrouillage(TNetBase& ANetBase, TypeModeOuvertureFichier AModeOuverture,
                                const std::vector<String>& AFichiersEnEchec,
                                TypeModeOuvertureFichier AModeSuivant) override;
  void GestionReussiteVerrouillage(TNetBase&, TypeModeOuvertureFichier) override {}
};

// The base's context: a name first answers the base's data item.
class TContexteSerialisationNetBase : public TContexteSerialisation {
 public:
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {}
  core::TObject* ChercherObjetConnu(const String& ANom) override;
  // The base calls ChangerResolutions whenever its items, its version read or
  // its translator change; what a translator answers is its own business.
  bool ResolutionsSuivies() override;
  TNetBase* FNetBase;
};

class TNetBase : public core::TObjetInterfacable,
                 public virtual INetBaseDonnees,
                 public virtual IInfosNetBase,
                 public virtual IControleBase,
                 public virtual ISessionDeTravail {
 public:
  using TAuditeurEvenement = std::function<void(TNetBase&, TypeEvenementNetBase)>;
  // The journal of anomalies (title, text); replaceable.
  using TJournal = std::function<void(const String& ATitre, const String& ATexte)>;

  TNetBase(TNetControleBaseClass AControleBaseClass, TRef<IListeNetFormatterClass> AListeNetFormatterClass,
           core::Cardinal ARangBase = 0, TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  ~TNetBase() override;

  // ---- copies ----
  // A non-owner copy of this base (state ebCopieNonProprietaire): same class,
  // number, control class, external manager, in-memory base (which it leaves
  // alone), lock-result receiver and formatter-class list; it then takes the
  // product read, the version and each table's information of this base.
  // It has no file name yet and no file open.
  std::unique_ptr<TNetBase> CreateCopie();
  void CopierDepuisNetBase(TNetBase& ASource);
  // Each table's own information, by table name.
  void SauverInfos(TInfosNetTables& AInfos);
  void RestaurerInfos(const TInfosNetTables& AInfos);
  // Pushes the current row of every stored table on that table's save
  // stack; the restore pops them, so that each table is back on the row
  // saved by the matching save (on no row when that row went meanwhile).
  void SauverArticlesCourants();
  void RestaurerArticlesCourants();

  // ---- versions ----
  core::TypeVersion GetVersion() override { return FVersion; }
  core::TypeVersion GetVersionLue() override { return FVersionLue; }
  core::TypeVersion GetVersionEcriture() override { return FVersionEcriture; }
  void SetVersionEcriture(const core::TypeVersion& AVersion) { FVersionEcriture = AVersion; }
  // Redeclares the items unless the first 3 numbers are unchanged; the
  // version read stays.
  void SetVersion(const core::TypeVersion& AVersion) { DeclarerVersion(AVersion, false); }
  // The items of a base written by AProduit at AVersion, as a load that read
  // them declares them: what a caller prepares before the load.
  void DeclarerVersionLue(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
  TypeProduitQuorvel GetProduitLu() const { return FProduitLu; }
  // Converters of older stored layouts: made when the version set is neither
  // null nor the writing version; they finish their work after a load.
  core::TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }

  // ---- files and items ----
  Integer GetNbNetFichiers() const { return static_cast<Integer>(FNetFichiers.size()); }
  TNetFichier* GetNetFichier(Integer AIndice) const { return FNetFichiers.at(static_cast<size_t>(AIndice)).get(); }
  TNetControleBase* ControleBase() const { return FControleBase; }
  bool EstFichierControle(const TNetFichier* AFichier) const { return AFichier == FControleBase; }
  TNetFichier* GetNetFichierDuSuffixe(const String& ASuffixe) const;
  // The file of that suffix (made when missing), which then stores the item.
  TNetFichier* RangerNetDonnee(const String& ASuffixe, std::unique_ptr<TCustomNetDonnee, core::TLibereur> ANetDonnee);
  Integer GetNbNetDonnees() const { return static_cast<Integer>(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonnee(Integer AIndice) const { return FNetDonnees.at(static_cast<size_t>(AIndice)).get(); }
  // By name, translated while a file is read.
  TCustomNetDonnee* GetNetDonneeDuNom(const String& ANom);
  std::vector<TCustomNetTable*> NetTables() const;

  // ---- states and events ----
  TypeEtatsBase GetEtatsBase() override { return FEtatsBase; }
  bool AEtat(TypeEtatBase AEtat) const { return FEtatsBase.Contient(AEtat); }
  void ActiverEtatBase(TypeEtatBase AEtat);
  void DesactiverEtatBase(TypeEtatBase AEtat);
  bool GetEstChargee() const { return AEtat(TypeEtatBase::ebBaseChargee); }
  void AjouterAuditeur(TAuditeurEvenement AAuditeur) { FAuditeurs.push_back(std::move(AAuditeur)); }
  core::Cardinal GetRangBase() override { return FRangBase; }
  const String& GetIdentifiantBase() const { return FIdentifiantBase; }
  // A control file's header carries the identifier of the base it belongs to.
  void SetIdentifiantBase(const String& AIdentifiant) { FIdentifiantBase = AIdentifiant; }
  static TJournal& Journal();
  // Records a base file name as the user's most recent base; replaceable
  // (the application puts its recent-bases list there), nothing by default.
  using TMemoireBasesRecentes = std::function<void(const String& ANomFichier)>;
  static TMemoireBasesRecentes& MemoireBasesRecentes();
  // The application's events manager (not owned): the open and close
  // notifications of the in-memory base (TNotifOpenCloseBaseXi) go there.
  void SetGestionnaireEvenementsExterne(core::TMulticastEventsManager* AGestionnaire) {
    FGestionnaireEvenementsExterne = AGestionnaire;
  }
  core::TMulticastEventsManager* GetGestionnaireEvenementsExterne() const { return FGestionnaireEvenementsExterne; }
  // The progress shown by creations and saves (not owned; nil: none); a
  // load shows its own (TChargementBase::Progression).
  void SetProgression(IProgressionBase* AProgression) { FProgression = AProgression; }
  // The base's verifier (owned): registered among the process's verifiable
  // objects until it is replaced or the base goes; the base answers
  // IVerifiable through it.
  void SetDelegueVerifiable(std::unique_ptr<core::TCustomVerifiable, core::TLibereur> AVerifiable);
  core::TCustomVerifiable* GetDelegueVerifiable() const { return FVerifiable.get(); }

  // ---- names ----
  const String& NomBase() const { return FNomBase; }
  // Without a root, the name is the program's own and may name any file; it
  // is expanded to a full path. With a root (a base named by a peer), the
  // name is a relative path kept under it through the one path check: an
  // absolute path, a drive, ".." or a name of the root itself answers false
  // and changes nothing.
  bool SetNomBase(const String& ANomBase, bool APourFermerBase = false);
  // The folder the names given to SetNomBase stay under; empty: none.
  void SetRacineNoms(const String& ARacine) { FRacineNoms = ARacine; }
  const String& RacineNoms() const { return FRacineNoms; }

  // ---- loading (throw on failure; return the warnings) ----
  [[nodiscard]] virtual TRef<core::IErreur> LireBase(core::IFormatter* AFormatter);
  // The load from its source; its messages gathered are the result too.
  // From a stream: the base closed again when it throws. From the files:
  // analyses, locks (default strategies: [GOF_LectureEcriture]) and reads;
  // the files closed and the base emptied again when it throws.
  [[nodiscard]] TRef<core::IErreur> Charger(TChargementBase& AChargement);
  // Charger with a load of that source, made here.
  [[nodiscard]] TRef<core::IErreur> LireBaseDepuisStream(core::IFormatter* AFormatter);
  [[nodiscard]] TRef<core::IErreur> LireBaseDepuisFichiers(const String& ANomFichierControle,
                                             const TModeOuvertureFichierDynArray& AStrategies = {},
                                             IGestionResultatVerrouillageFichier* AGestionnaire = nullptr);
  // The load running, null outside one.
  const TChargementBase* GetChargement() override { return FChargement; }
  // A load running converts the base (TChargementBase::EnConversion).
  bool EnConversion() const;
  // Binds a load to the base for its scope, as Charger does: load
  // corrections run outside a load see it.
  class TChargementEnCours {
   public:
    TChargementEnCours(TNetBase& ABase, TChargementBase& AChargement)
        : FBase(ABase), FPrecedent(ABase.FChargement) {
      ABase.FChargement = &AChargement;
    }
    ~TChargementEnCours() { FBase.FChargement = FPrecedent; }
    TChargementEnCours(const TChargementEnCours&) = delete;
    TChargementEnCours& operator=(const TChargementEnCours&) = delete;

   private:
    TNetBase& FBase;
    TChargementBase* FPrecedent;
  };
  // The control file's class, product and version; raises EExceptionNet when
  // the file cannot be opened as a base.
  TInfosVersionFichier AnalyserFichierPourOuverture(const String& ANomFichier);
  // "Conversion de la base de %s en %s": the version read, then AVersionApp.
  virtual String StrMessageConversionBase(const core::TypeVersion& AVersionApp);
  virtual bool VerifierVersionLisible(TypeInfosVersionFichier AEtat, const core::TypeVersion& AVersion,
                                      TRef<core::IErreur>& AErreur);
  // The title and text a refused read shows for its cause, both cleared
  // first; false (the base's answer) when nothing is to be shown. A load
  // from the files puts them into the exception it raises again.
  virtual bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause, const core::TypeVersion& AVersion,
                                                     String& ATitre, String& AMessage);
  // The standard text of an abandon cause, as the derived bases show it.
  static String TexteStandardAbandonLecture(TypeCauseAbandonLecture ACause);
  // Files made obsolete by a conversion beyond the base's own: the
  // derived base adds them to AFichiers (deleted after the next whole write).
  virtual void AjouterFichiersObsoletes(std::vector<String>& /*AFichiers*/) {}
  // Only the header and the parameter block of file 0. Never throws: false on
  // any failure, whose cause goes to the events journal.
  bool LireParametresSeulement(const String& ANomFichier);
  void SetCompactageBase(ICompactageNetBase* ACompactage) { FCompactageBase = ACompactage; }
  void SetPersonnalisation(IPersonnalisationNetBase* APersonnalisation) { FPersonnalisation = APersonnalisation; }
  // Files whose disk file does not exist.
  Integer GetNbFichiersManquants() const;

  // ---- creation and writing ----
  // Throw on failure (the base closed again); return the warnings.
  [[nodiscard]] virtual TRef<core::IErreur> CreerBaseMemoire(bool AUniquementEnMemoire);
  // Locks (creates) the files and saves the base with the user's
  // information when the base keeps it.
  [[nodiscard]] TRef<core::IErreur> CreerFichiersBase(const String& ANomBase, const TModeOuvertureFichierDynArray& AStrategies = {},
                                                      IGestionResultatVerrouillageFichier* AGestionnaire = nullptr,
                                                      core::Byte AGenreUtilisateur = 0, core::Cardinal AIdentUtilisateur = 0);
  // Into the formatter (one block per file) or onto the files; throws
  // EExceptionEcritureFichier on failure.
  [[nodiscard]] virtual TRef<core::IErreur> EcrireBase(core::IFormatter* AFormatter,
                                                       IGestionResultatVerrouillageFichier* AGestionnaire = nullptr);
  // EcrireBase onto the files under the title "Enregistrement base en
  // cours", then the user's information file: always with
  // oguForcerEcriture, when the base keeps one with oguEcritureSiGere (its
  // failures ignored).
  [[nodiscard]] TRef<core::IErreur> SauvegarderBaseAvecInfosUtilisateurs(core::Byte AGenreUtilisateur,
                                                                         core::Cardinal AIdentUtilisateur,
                                                                         TypeOptionGestionInfosUtilisateurs AOption,
                                                                         IGestionResultatVerrouillageFichier* AGestionnaire = nullptr);
  // Every file's disk content as one stream block: what LireBaseDepuisStream reads.
  void SerialiserBase(core::IFormatter* AFormatter, bool AWithExceptions);
  int64_t GetTailleBase();

  // ---- files on disk ----
  void VerrouillerFichiers(const TModeOuvertureFichierDynArray& AStrategies,
                           core::TEnsemble<TypeOptionVerrouillage, 0, 1> AOptions,
                           IGestionResultatVerrouillageFichier* AGestionnaire);
  void FermerFichiers();
  // What a failed load or creation undoes while its exception unwinds: the
  // progress hidden and the files closed (AAvecFichiers), the base closed.
  // A second failure is journaled, never thrown.
  void AbandonnerOuverture(bool AAvecFichiers) noexcept;
  TypeModeOuvertureFichier GetModeOuvertureFichier() const { return FModeOuvertureFichier; }
  bool SupprimerFichiers();
  // Copies every file under ANomCopie (each with its own suffix when the
  // base has several files); the first error stops the copy.
  [[nodiscard]] TRef<core::IErreur> CopierBase(const String& ANomCopie);
  // The base goes on under ANouveauNom: a non-owner copy named so locks
  // the new files (made when missing; with ASupprimerFichiersResiduels
  // emptied first), then hands its open files to this base, which is
  // written whole there; the old files are left as they were, and the other
  // files found beside the old base (ChercherFichiersBase with AExtensions,
  // AAvecUtilisateurs, AExclure) are copied beside the new one. A lock that
  // fails leaves the base where it was. The same name only writes the base.
  [[nodiscard]] TRef<core::IErreur> EnregistrerSous(const String& ANouveauNom, const TModeOuvertureFichierDynArray& AStrategies = {},
                                                    IGestionResultatVerrouillageFichier* AGestionnaire = nullptr,
                                                    const std::vector<String>& AExtensions = {}, bool AAvecUtilisateurs = false,
                                                    bool AExclure = false, bool ASupprimerFichiersResiduels = false,
                                                    core::Byte AGenreUtilisateur = 0, core::Cardinal AIdentUtilisateur = 0);
  // Writes the whole base into new files named ANomFichierComplet through a
  // non-owner copy, the base itself keeping its files; the second form also
  // carries the other files found beside the base. Copy errors are the result.
  [[nodiscard]] TRef<core::IErreur> EnregistrerUneCopieSous(const String& ANomFichierComplet, bool ASupprimerFichiersResiduels);
  [[nodiscard]] TRef<core::IErreur> EnregistrerUneCopieSous(const String& ANomFichierComplet, bool ASupprimerFichiersResiduels,
                                                            const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                                                            bool AExclure);
  // Each open file's content into the zip, then (second form) the other
  // files found beside the base (ChercherFichiersBase); true when every
  // addition succeeded.
  bool ZipperBase(TCompresseurZip& AZipper);
  bool ZipperBase(TCompresseurZip& AZipper, const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                  bool AExclure);
  bool GetEstModifiee() { return FSession && FSession->GetSessionModifiee(); }
  const std::vector<String>& FichiersObsoletes() const { return FFichiersObsoletes; }
  void SetGestionnaireResultatVerrouillage(IGestionResultatVerrouillageFichier* AGestionnaire) {
    FGestionnaireResultatVerrouillageFichiers = AGestionnaire;
  }

  // ---- files beside the base ----
  // The base's own folder: the control file's folder joined with its name
  // without extension, trimmed.
  String DossierBase() const;
  // UTILISATEURS/KK_IIIIIIII.util and .imp (upper-case hexadecimal).
  String GetNomFichierInfosUtilisateur(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur) const;
  String GetNomFichierImpressionUtilisateur(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur) const;
  String GetNomFichierParametresAutoICAL(bool AForceCreationRepertoire) const;
  void ChargerInfosUtilisateurDepuisFichier(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur);
  // Failures are ignored (the user's settings are not worth a failed save).
  void SauvegarderInfosUtilisateurDansFichier(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur);
  [[nodiscard]] TRef<core::IErreur> LireInfosUtilisateurDansStream(core::TStream& AStream);
  [[nodiscard]] TRef<core::IErreur> EcrireInfosUtilisateurDansStream(core::TStream& AStream);
  // Deletes the base files and, when all went, the users' files.
  bool SupprimerBase();

  // ---- tables as a whole ----
  virtual void OuvrirBase();
  // Table name -> number of records.
  std::map<String, core::Cardinal> GetNombreArticlesParTable() const;
  virtual void FermerBase();
  // With AEcrire, the user's information file first when the base keeps one
  // (its failures ignored); then FermerBase.
  void FermerBaseAvecGestionParamUser(bool AEcrire, core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur);
  void GererArticlesInitiaux(bool AChercherSeulement);

  // ---- server processing ----
  // The notifier that broadcasts committed commands to the clients.
  void CreerNotifiantReseau(Integer ASeuil, Integer ANbNotifications, Integer AAutorisationsSpeciales,
                            TNetNotifiantReseau::TypeHorloge AHorloge = nullptr);
  TNetNotifiantReseau* NotifiantReseau() const { return FNotifiantReseau.get(); }
  bool CommencerTraitementServeur();
  virtual void TerminerTraitementServeur();
  virtual bool EnSimulation() { return FRangBase != 0; }
  virtual bool EnTransaction() { return false; }

  // ---- service proxies ----
  // The lists are owned; the previous one is freed when another is given.
  void SetProxiesServicesLocaux(PListeProxies AListe);
  void SetProxiesServicesDistants(PListeProxies AListe);
  TListeProxiesServicesInvocables* ProxiesServicesLocaux() const { return FProxiesServicesLocaux.get(); }
  TListeProxiesServicesInvocables* ProxiesServicesDistants() const { return FProxiesServicesDistants.get(); }
  // The remote list when there is one, else the local one.
  TListeProxiesServicesInvocables* ProxiesServicesPersistance() const { return FProxiesServicesPersistance; }
  // While locked (simulations), the in-memory base calls the local services.
  void VerrouillerServicesLocaux();
  void DeverrouillerServicesLocaux();
  core::Cardinal VerrousServicesLocaux() const { return FVerrousServicesLocaux; }

  // ---- reading hooks ----
  IContexteSerialisation* ContexteSerialisation() { return FContexteSerialisation.Get(); }
  void SetTranslateurNomNetDonnee(INetTranslateurNomNetDonnee* ATranslateur) {
    FTranslateurNomNetDonnee = ATranslateur;
    ChangerResolutions();
  }
  bool TraduitNomsNetDonnees() const { return FTranslateurNomNetDonnee != nullptr; }
  // Replays a command read from a file.
  virtual void ExecuterCommandeLue(TCommandeModification* ACommande);
  virtual void NotifierDestructionNetFichier(TNetFichier* AFichier);

  // ---- interfaces ----
  TCustomNetDonnee* ChercherNetDonnee(const String& ANom) override { return GetNetDonneeDuNom(ANom); }
  TBaseXi* GetBaseXi() override { return FBaseXi; }
  // Binds the in-memory base and hands it the service proxies (the base
  // left keeps none of this base's lists).
  virtual void SetBaseXi(TBaseXi* ABaseXi);
  String GetNomBase() override { return FNomBase; }
  TRef<ITransactionBase> GetTransactionCourante() override { return {}; }
  bool EstOuvert() override { return FControleBase->EstOuvert(); }
  bool GetSauverModifications() override { return FControleBase->GetSauverModifications(); }
  void SetSauverModifications(bool AValeur) override { FControleBase->SetSauverModifications(AValeur); }
  void ReInitialiserSession() override { Session().ReInitialiserSession(); }
  void DeclencherSessionModifiee() override { Session().DeclencherSessionModifiee(); }
  bool GetSessionModifiee() override { return Session().GetSessionModifiee(); }
  TNetSessionDeTravail& Session();

 protected:
  // The reading part of a load from the files.
  [[nodiscard]] TRef<core::IErreur> ChargerDepuisFichiers(TChargementBase& AChargement);
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  // A new, empty base of this base's class with this base's number, control
  // class, formatter-class list and session class; a derived base whose
  // constructor takes other arguments overrides it.
  virtual std::unique_ptr<TNetBase> NouvelleInstance();
  TNetControleBaseClass ControleBaseClass() const { return FControleBaseClass; }
  const TRef<IListeNetFormatterClass>& ListeNetFormatterClass() const { return FListeNetFormatterClass; }
  TSessionDeTravailClass SessionDeTravailClass() const { return FSessionDeTravailClass; }
  // What a copy takes of its source beyond the version and the tables'
  // information: the product read.
  virtual void CopierProprietes(TNetBase& ASource) { FProduitLu = ASource.FProduitLu; }
  // Base behaviour: the recent-bases hook with the base's file name.
  virtual void MemoriserBaseRecente();
  // Declares the data items and files of the current version.
  virtual void DeclarerNetDonnees() {}
  virtual TModeOuvertureFichierDynArray GetStrategiesOuvertureParDefaut() {
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
  }
  [[nodiscard]] virtual TRef<core::IErreur> FaireApresChargementBase() { return {}; }
  // The user information kept beside the base (the derived base's content).
  virtual bool GereInfosUtilisateur(bool /*AEnLecture*/) { return false; }
  virtual void InitialiserInfosUtilisateur() {}
  [[nodiscard]] virtual TRef<core::IErreur> LireInfosUtilisateur(core::IFormatter*) { return {}; }
  [[nodiscard]] virtual TRef<core::IErreur> EcrireInfosUtilisateur(core::IFormatter*) { return {}; }
  virtual void FaireApresChargementUtilisateur() {}
  virtual void ApresEnregistrerSous(const String& /*AAncienNom*/) {}
  // After a load from the files: a check that raises fails the load.
  virtual void ControlerApresLecture() {}
  virtual void TraiterVersionChargee(const core::TypeVersion& /*AVersion*/) {}
  void Declencher(TypeEvenementNetBase AEvenement);
  void NotifierOuvertureFermeture(TypeOperationOuverture AOperation);

 private:
  void DeclarerVersion(const core::TypeVersion& AVersion, bool AEstVersionLue);
  [[nodiscard]] TRef<core::IErreur> ChargerFichiers(TChargementBase& AChargement);
  [[nodiscard]] TRef<core::IErreur> ChargerStream(TChargementBase& AChargement);
  // A load's own progress while it runs, else the base's.
  IProgressionBase* Progression() const;
  void ProgressionValeur(Integer AValeur);
  void ProgressionAvancer();
  void PreparerProgression(const String& ATitre);
  void CacherProgression();
  void AppliquerProxies();
  void RemplacerProxies(PListeProxies& AEmplacement, PListeProxies AListe);
  void RedeclarerNetDonnees();
  void OublierNetDonnees();
  void SupprimerFichiersObsoletes();
  std::vector<String> NomsFichiers() const;

  TNetControleBase* FControleBase = nullptr;
  TNetControleBaseClass FControleBaseClass;
  TSessionDeTravailClass FSessionDeTravailClass;
  std::unique_ptr<TNetSessionDeTravail> FSession;
  TRef<IListeNetFormatterClass> FListeNetFormatterClass;
  TRef<TContexteSerialisationNetBase> FContexteSerialisation;
  INetTranslateurNomNetDonnee* FTranslateurNomNetDonnee = nullptr;
  IGestionResultatVerrouillageFichier* FGestionnaireResultatVerrouillageFichiers = nullptr;
  ICompactageNetBase* FCompactageBase = nullptr;
  IPersonnalisationNetBase* FPersonnalisation = nullptr;
  core::TMulticastEventsManager* FGestionnaireEvenementsExterne = nullptr;
  IProgressionBase* FProgression = nullptr;
  TChargementBase* FChargement = nullptr;
  std::unique_ptr<core::TCustomVerifiable, core::TLibereur> FVerifiable;
  TBaseXi* FBaseXi = nullptr;
  std::unique_ptr<core::TDictionnaireConvertisseurs> FConvertisseurs;
  std::unique_ptr<TNetNotifiantReseau> FNotifiantReseau;
  PListeProxies FProxiesServicesLocaux, FProxiesServicesDistants;
  TListeProxiesServicesInvocables* FProxiesServicesPersistance = nullptr;
  core::Cardinal FVerrousServicesLocaux = 0;
  TypeEtatsBase FEtatsBase;
  bool FTraitementEnCours = false;
  String FIdentifiantBase;
  core::Cardinal FRangBase;
  TypeModeOuvertureFichier FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;
  std::vector<String> FFichiersObsoletes;
  core::TypeVersion FVersion{};
  core::TypeVersion FVersionLue{};
  core::TypeVersion FVersionEcriture{};
  TypeProduitQuorvel FProduitLu = TypeProduitQuorvel::Tzq_NONASSIGNE;
  String FNomBase;
  String FRacineNoms;
  // What the files know of the base; outlives them.
  class TContexteFichiers;
  std::unique_ptr<TContexteFichierBase> FContexteFichiers;
  std::vector<std::unique_ptr<TNetFichier>> FNetFichiers;
  std::vector<std::unique_ptr<TCustomNetDonnee, core::TLibereur>> FNetDonnees;
  std::map<String, TCustomNetDonnee*> FNetDonneesParNom;
  std::vector<TAuditeurEvenement> FAuditeurs;
  bool FDestruction = false;
};

}  // namespace objectdb
