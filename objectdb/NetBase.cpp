#include "objectdb/NetBase.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "core/InterfacesApplication.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/CompresseurZip.h"
#include "objectdb/FichiersBase.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/GardeSortie.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "platform/Hexa.h"

namespace objectdb {

using core::FormaterMessage;
using core::IErreur;
using core::NouvelleErreur;

namespace {

[[nodiscard]] TRef<core::IResultat> Erreur(const String& AMessage) { return TRef<core::IResultat>(NouvelleErreur(AMessage)); }

// Clears a state on every path.
class TEtatTemporaire {
 public:
  TEtatTemporaire(TNetBase& ABase, TypeEtatBase AEtat) : FBase(ABase), FEtat(AEtat), FPose(!ABase.AEtat(AEtat)) {
    if (FPose) FBase.ActiverEtatBase(FEtat);
  }
  ~TEtatTemporaire() {
    if (FPose) FBase.DesactiverEtatBase(FEtat);
  }

 private:
  TNetBase& FBase;
  TypeEtatBase FEtat;
  bool FPose;
};

}  // namespace

// ---- lock results ----

void TGestionnaireResultatVerrouillageFichier::GestionEchecVerrouillage(TNetBase& ANetBase, TypeModeOuvertureFichier,
                                                                        const std::vector<String>& AFichiersEnEchec,
                                                                        TypeModeOuvertureFichier) {
  const Integer total = ANetBase.GetNbNetFichiers();
  const Integer echecs = static_cast<Integer>(AFichiersEnEchec.size());
  for (const String& f : AFichiersEnEchec)
    if (!platform::TFile::Exists(f))
      throw EExceptionVerrouillageFichier(
          Erreur(FormaterMessage(u"Vous ne possédez pas les droits permettant d'écrire le fichier %s", {f})));
  if (echecs >= total)
    throw EExceptionVerrouillageFichier(
        Erreur(FormaterMessage(u"la base %s est en cours d'utilisation.", {ANetBase.NomBase()})));
  throw EExceptionVerrouillageFichier(
      Erreur(FormaterMessage(u"%d/%d fichiers de la base %s sont en cours d'utilisation.",
                             {static_cast<core::Int64>(echecs), static_cast<core::Int64>(total), ANetBase.NomBase()})));
}

core::TObject* TContexteSerialisationNetBase::ChercherObjetConnu(const String& ANom) {
  if (TCustomNetDonnee* d = FNetBase->GetNetDonneeDuNom(ANom)) return d;
  return TContexteSerialisation::ChercherObjetConnu(ANom);
}

bool TContexteSerialisationNetBase::ResolutionsSuivies() { return FNetBase && !FNetBase->TraduitNomsNetDonnees(); }

// ---- the files' context ----

class TNetBase::TContexteFichiers final : public TContexteFichierBase {
 public:
  explicit TContexteFichiers(TNetBase& ABase) : FBase(ABase) {}
  TypeModeOuvertureFichier ModeOuverture() const override { return FBase.FModeOuvertureFichier; }
  // The version the base is being read in.
  core::TypeVersion VersionLue() const override { return FBase.FVersion; }
  core::TypeVersion VersionEcriture() const override { return FBase.FVersionEcriture; }
  void VersionLueDansEntete(const core::TypeVersion& AVersion) override {
    if (FBase.FChargement) FBase.FChargement->VersionLueDansEntete(AVersion);
    FBase.DeclarerVersion(AVersion, true);
    if (FBase.FChargement && FBase.FChargement->LitUnStream()) FBase.OuvrirBase();
  }
  void FormatLu(TNetFormatterClass AFormat) override {
    if (FBase.FChargement) FBase.FChargement->FormatLu(AFormat);
    FBase.FProduitLu = AFormat->GetProduitQuorvel();
  }
  bool EstFichierControle(const TNetFichier* AFichier) const override { return FBase.EstFichierControle(AFichier); }
  const TChargementBase* Chargement() const override { return FBase.FChargement; }
  core::IInterface* ContexteSerialisation() override { return FBase.ContexteSerialisation(); }
  TCustomNetDonnee* NetDonneeDuNom(const String& ANom) override { return FBase.GetNetDonneeDuNom(ANom); }
  void SetTraduction(INetTranslateurNomNetDonnee* ATranslateur) override {
    FBase.SetTranslateurNomNetDonnee(ATranslateur);
  }
  void CommandeLue(TCommandeModification* ACommande) override { FBase.ExecuterCommandeLue(ACommande); }
  void FichierDetruit(TNetFichier* AFichier) override { FBase.NotifierDestructionNetFichier(AFichier); }

 private:
  TNetBase& FBase;
};

// ---- construction ----

TNetBase::TNetBase(TNetControleBaseClass AControleBaseClass, TRef<IListeNetFormatterClass> AListeNetFormatterClass,
                   core::Cardinal ARangBase, TSessionDeTravailClass ASessionDeTravailClass)
    : FControleBaseClass(AControleBaseClass),
      FSessionDeTravailClass(ASessionDeTravailClass),
      FListeNetFormatterClass(std::move(AListeNetFormatterClass)),
      FContexteSerialisation(core::CreerRef<TContexteSerialisationNetBase>(this)),
      FRangBase(ARangBase),
      FContexteFichiers(std::make_unique<TContexteFichiers>(*this)) {
  auto controle = AControleBaseClass(this);
  controle->SetContexte(FContexteFichiers.get());
  FControleBase = controle.get();
  FControleBase->SetListeNetFormatterClass(FListeNetFormatterClass);
  FNetFichiers.push_back(std::move(controle));
}

TNetBase::~TNetBase() {
  FDestruction = true;
  ChangerResolutions();
  // Queued commands name the items: they go first.
  FNotifiantReseau.reset();
  if (FBaseXi && !AEtat(TypeEtatBase::ebCopieNonProprietaire)) TBaseXi::SetListeProxies(*FBaseXi, nullptr);
  SetDelegueVerifiable(nullptr);
  OublierNetDonnees();
  FNetFichiers.clear();
  Declencher(TypeEvenementNetBase::evt_DestructionBase);
}

std::unique_ptr<TNetBase> TNetBase::NouvelleInstance() {
  return std::make_unique<TNetBase>(FControleBaseClass, FListeNetFormatterClass, FRangBase, FSessionDeTravailClass);
}

std::unique_ptr<TNetBase> TNetBase::CreateCopie() {
  auto copie = NouvelleInstance();
  // Set before any table is declared: the copy's tables leave the in-memory
  // tables to this base's.
  copie->FEtatsBase = TypeEtatsBase{};
  copie->FEtatsBase.Inclure(TypeEtatBase::ebCopieNonProprietaire);
  copie->FVersionEcriture = FVersionEcriture;
  copie->FGestionnaireEvenementsExterne = FGestionnaireEvenementsExterne;
  copie->SetBaseXi(FBaseXi);
  copie->FGestionnaireResultatVerrouillageFichiers = FGestionnaireResultatVerrouillageFichiers;
  copie->CopierDepuisNetBase(*this);
  return copie;
}

void TNetBase::CopierDepuisNetBase(TNetBase& ASource) {
  CopierProprietes(ASource);
  SetVersion(ASource.FVersion);
  TInfosNetTables infos;
  ASource.SauverInfos(infos);
  RestaurerInfos(infos);
}

void TNetBase::SauverInfos(TInfosNetTables& AInfos) {
  for (auto* t : NetTables()) t->SauverInfos(AInfos);
}

void TNetBase::RestaurerInfos(const TInfosNetTables& AInfos) {
  for (auto* t : NetTables()) t->RestaurerInfos(AInfos);
}

// By the items directly: no list is made, for what a read calls around each
// of its steps.
void TNetBase::SauverArticlesCourants() {
  for (const auto& d : FNetDonnees)
    if (auto* t = d->CommeNetXi()) t->SauverArticleCourant();
}

void TNetBase::RestaurerArticlesCourants() {
  for (const auto& d : FNetDonnees)
    if (auto* t = d->CommeNetXi()) t->RestaurerArticleCourant();
}

void TNetBase::SetDelegueVerifiable(std::unique_ptr<core::TCustomVerifiable, core::TLibereur> AVerifiable) {
  if (FVerifiable) core::TSingletonVerifiables::Enlever(static_cast<core::IVerifiable*>(FVerifiable.get()));
  FVerifiable = std::move(AVerifiable);
  if (FVerifiable) core::TSingletonVerifiables::Ajouter(static_cast<core::IVerifiable*>(FVerifiable.get()));
}

TNetBase::TMemoireBasesRecentes& TNetBase::MemoireBasesRecentes() {
  static platform::EtatProcessus<TMemoireBasesRecentes> m("objectdb.TNetBase.MemoireBasesRecentes");
  return *m;
}

void TNetBase::MemoriserBaseRecente() {
  const auto& memoire = MemoireBasesRecentes();
  if (memoire && !FNomBase.empty()) memoire(FNomBase);
}

void TNetBase::NotifierOuvertureFermeture(TypeOperationOuverture AOperation) {
  if (FGestionnaireEvenementsExterne)
    FGestionnaireEvenementsExterne->Event<TNotifOpenCloseBaseXi>().Invoke(FBaseXi, AOperation);
}

// ---- progress ----

IProgressionBase* TNetBase::Progression() const { return FChargement ? FChargement->Progression() : FProgression; }

void TNetBase::ProgressionValeur(Integer AValeur) {
  if (IProgressionBase* p = Progression()) p->SetValeur(AValeur);
}

void TNetBase::ProgressionAvancer() {
  if (IProgressionBase* p = Progression()) p->SetValeur(p->GetValeur() + 1);
}

void TNetBase::PreparerProgression(const String& ATitre) {
  IProgressionBase* p = Progression();
  if (!p) return;
  p->SetTitre(ATitre);
  p->SetValeur(0);
  p->SetMaximum(GetNbNetFichiers() + static_cast<Integer>(NetTables().size()));
  p->Afficher();
}

void TNetBase::CacherProgression() {
  if (IProgressionBase* p = Progression()) p->Cacher();
}

bool TNetBase::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  if (Offrir<INetBaseDonnees, IInfosNetBase, IControleBase, ISessionDeTravail>(this, AIID, AObjet)) return true;
  // Verifying the base is its verifier's work.
  if (AIID == core::IVerifiable::IID && FVerifiable) return FVerifiable->QueryInterface(AIID, AObjet) == 0;
  return core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TNetBase::TJournal& TNetBase::Journal() {
  static platform::EtatProcessus<TJournal> j("objectdb.TNetBase.Journal");
  return *j;
}

TNetSessionDeTravail& TNetBase::Session() {
  if (!FSession)
    FSession = FSessionDeTravailClass ? FSessionDeTravailClass(this) : std::make_unique<TNetSessionDeTravail>(this);
  return *FSession;
}

void TNetBase::Declencher(TypeEvenementNetBase AEvenement) {
  for (auto& a : FAuditeurs) a(*this, AEvenement);
}

// ---- versions and declarations ----

void TNetBase::DeclarerVersionLue(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  FProduitLu = AProduit;
  DeclarerVersion(AVersion, true);
}

void TNetBase::DeclarerVersion(const core::TypeVersion& AVersion, bool AEstVersionLue) {
  const bool memes = AVersion.EgalA(FVersion, 3);
  FVersion = AVersion;
  if (AEstVersionLue) FVersionLue = AVersion;
  ChangerResolutions();  // the version read is the translator's
  if (memes) return;
  const bool nulle = AVersion.EgalA(core::TypeVersion{}, 3);
  if (!nulle && !AVersion.EgalA(FVersionEcriture, 4) && !FConvertisseurs)
    FConvertisseurs = std::make_unique<core::TDictionnaireConvertisseurs>();
  RedeclarerNetDonnees();
}

void TNetBase::OublierNetDonnees() {
  for (auto& f : FNetFichiers)
    while (f->GetNombreDonnees() > 0) f->EnleverNetDonnee(f->GetNetDonnee(0));
  FNetDonneesParNom.clear();
  FNetDonnees.clear();
  ChangerResolutions();
  // Files other than the control file belong to a version's declarations.
  if (FNetFichiers.size() > 1) FNetFichiers.erase(FNetFichiers.begin() + 1, FNetFichiers.end());
}

void TNetBase::RedeclarerNetDonnees() {
  if (FVersion.EgalA(core::TypeVersion{}, 3)) {
    OublierNetDonnees();
    FVersionLue = core::TypeVersion{};
    ChangerResolutions();
    return;
  }
  // What each table keeps of itself survives its redeclaration.
  TInfosNetTables infos;
  SauverInfos(infos);
  OublierNetDonnees();
  DeclarerNetDonnees();
  RestaurerInfos(infos);
}

TNetFichier* TNetBase::GetNetFichierDuSuffixe(const String& ASuffixe) const {
  const String s = MajusculesAscii(ASuffixe);
  for (const auto& f : FNetFichiers)
    if (MajusculesAscii(f->GetSuffixe()) == s) return f.get();
  return nullptr;
}

TNetFichier* TNetBase::RangerNetDonnee(const String& ASuffixe,
                                       std::unique_ptr<TCustomNetDonnee, core::TLibereur> ANetDonnee) {
  TNetFichier* fichier = GetNetFichierDuSuffixe(ASuffixe);
  if (!fichier) {
    auto nouveau = std::make_unique<TNetFichier>(FContexteFichiers.get(), ASuffixe);
    nouveau->SetListeNetFormatterClass(FListeNetFormatterClass);
    core::IgnorerResultat(nouveau->SetNomFichier(FNomBase, false), u"a name without suffix change is never refused");
    fichier = nouveau.get();
    FNetFichiers.push_back(std::move(nouveau));
  }
  if (!ANetDonnee) return fichier;
  TCustomNetDonnee* d = ANetDonnee.get();
  FNetDonneesParNom[d->NomDonnee()] = d;
  FNetDonnees.push_back(std::move(ANetDonnee));
  ChangerResolutions();
  fichier->AjouterNetDonnee(d);
  return fichier;
}

TCustomNetDonnee* TNetBase::GetNetDonneeDuNom(const String& ANom) {
  const String nom = FTranslateurNomNetDonnee ? FTranslateurNomNetDonnee->TraduireNomNetDonnee(ANom, FVersionLue) : ANom;
  const auto it = FNetDonneesParNom.find(nom);
  return it == FNetDonneesParNom.end() ? nullptr : it->second;
}

std::vector<TCustomNetTable*> TNetBase::NetTables() const {
  std::vector<TCustomNetTable*> tables;
  for (const auto& d : FNetDonnees)
    if (auto* t = dynamic_cast<TCustomNetTable*>(d.get())) tables.push_back(t);
  return tables;
}

// ---- states ----

void TNetBase::ActiverEtatBase(TypeEtatBase AEtat) {
  if (this->AEtat(AEtat)) return;
  for (auto* t : NetTables()) t->NotifierEntreeEtatBase(AEtat);
  FEtatsBase.Inclure(AEtat);
  if (AEtat == TypeEtatBase::ebEnEnvoiPartiel)
    for (auto& d : FNetDonnees) d->SetEnvoiPartiel(true);
}

void TNetBase::DesactiverEtatBase(TypeEtatBase AEtat) {
  if (!this->AEtat(AEtat)) return;
  FEtatsBase.Exclure(AEtat);
  if (AEtat == TypeEtatBase::ebEnEnvoiPartiel)
    for (auto& d : FNetDonnees) d->SetEnvoiPartiel(false);
  for (auto* t : NetTables()) t->NotifierSortieEtatBase(AEtat);
}

namespace {
// The full name of ANomBase under ARacine; nothing for a name that leaves it
// or names the root itself.
std::optional<String> NomCompletSousRacine(const String& ARacine, const String& ANomBase) {
  const std::filesystem::path racine = platform::VersChemin(ARacine);
  const auto chemin = platform::CheminSousRacine(racine, std::u16string_view(ANomBase));
  if (!chemin || *chemin == racine) return std::nullopt;
  return platform::TFile::ExpandName(platform::DepuisChemin(*chemin));
}
}  // namespace

bool TNetBase::SetNomBase(const String& ANomBase, bool APourFermerBase) {
  String nom;
  if (!ANomBase.empty() && FRacineNoms.empty()) {
    nom = platform::TFile::ExpandName(ANomBase);
  } else if (!ANomBase.empty()) {
    std::optional<String> sousRacine = NomCompletSousRacine(FRacineNoms, ANomBase);
    if (!sousRacine) return false;
    nom = std::move(*sousRacine);
  }
  const bool change = nom != FNomBase;
  if (!APourFermerBase && !nom.empty()) {
    const String ancien = FControleBase->GetNomFichier();
    if (FControleBase->SetNomFichier(nom, true)) {
      core::IgnorerResultat(FControleBase->SetNomFichier(ancien, false), u"puts back the name it had");
      return false;
    }
    for (auto& f : FNetFichiers)
      if (f.get() != FControleBase)
        core::IgnorerResultat(f->SetNomFichier(nom, false), u"a name without suffix change is never refused");
  }
  FNomBase = APourFermerBase ? nom : FControleBase->GetNomFichier();
  if (change) Declencher(TypeEvenementNetBase::evt_NomBaseChange);
  return true;
}

// ---- files beside the base ----

namespace {
String Hex(core::Cardinal AValeur, int AChiffres) {
  String r(static_cast<size_t>(AChiffres), u'0');
  for (int i = AChiffres - 1; i >= 0 && AValeur; --i, AValeur >>= 4)
    r[static_cast<size_t>(i)] = static_cast<char16_t>(platform::ChiffreHexa(AValeur, true));
  return r;
}
String Joindre(const String& ADossier, const String& ANom) { return platform::TPath::Make(ADossier, ANom); }
}  // namespace

String TNetBase::DossierBase() const { return DossierFichiersBase(FControleBase->GetNomFichier()); }

String TNetBase::GetNomFichierInfosUtilisateur(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur) const {
  return Joindre(Joindre(DossierBase(), u"UTILISATEURS"),
                 Hex(AGenreUtilisateur, 2) + u"_" + Hex(AIdentUtilisateur, 8) + u".util");
}

String TNetBase::GetNomFichierImpressionUtilisateur(core::Byte AGenreUtilisateur,
                                                    core::Cardinal AIdentUtilisateur) const {
  return Joindre(Joindre(DossierBase(), u"UTILISATEURS"),
                 Hex(AGenreUtilisateur, 2) + u"_" + Hex(AIdentUtilisateur, 8) + u".imp");
}

String TNetBase::GetNomFichierParametresAutoICAL(bool AForceCreationRepertoire) const {
  auto f = platform::VersChemin(FControleBase->GetNomFichier());
  const String dossier = Joindre(platform::DepuisChemin(f.replace_extension()), u"ICAL");
  if (AForceCreationRepertoire) platform::TDirectory::CreateDirectory(dossier);
  return Joindre(dossier, u"ExportAutoIcal.xml");
}

void TNetBase::ChargerInfosUtilisateurDepuisFichier(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur) {
  const String nom = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
  if (platform::TFile::Exists(nom)) {
    try {
      TFichierReseau fichier(nom, TypeModeOuvertureFichier::GOF_LectureSeule, false, false, true);
      core::LeverSiErreur(LireInfosUtilisateur(fichier.Formatter()));
    } catch (...) {
      // A damaged settings file is not worth refusing the base.
      core::JournaliserExceptionIgnoree(u"Base", FormaterMessage(u"Paramètres utilisateur illisibles : %s", {nom}));
    }
  } else {
    InitialiserInfosUtilisateur();
  }
  Declencher(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  FaireApresChargementUtilisateur();
}

void TNetBase::SauvegarderInfosUtilisateurDansFichier(core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur) {
  const String nom = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
  String message;
  if (!platform::TDisqueInfos::LeDisqueEstPret(nom, message)) return;
  try {
    platform::TDirectory::CreateDirectory(platform::DepuisChemin(platform::VersChemin(nom).parent_path()));
    core::TBinaryFormatter f;
    // What could be written is kept, as by EcrireInfosUtilisateurDansStream;
    // the settings that could not are journaled.
    const TRef<IErreur> incomplet = EcrireInfosUtilisateur(&f);
    auto* m = static_cast<core::TMemoryStream*>(f.Stream());
    std::string erreur;
    if (!platform::RemplacerAtomiquement(platform::VersChemin(nom), m->Memory(), m->GetSize(), erreur))
      core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1, platform::U16(erreur),
                                     FormaterMessage(u"Paramètres utilisateur non enregistrés : %s", {nom}));
    else if (incomplet && incomplet->GetEstUneErreur())
      core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1, incomplet->GetMessage(),
                                     FormaterMessage(u"Paramètres utilisateur incomplets : %s", {nom}));
  } catch (...) {
    // The user's settings are a convenience: losing them never stops the base.
    core::JournaliserExceptionIgnoree(u"Base", FormaterMessage(u"Paramètres utilisateur non enregistrés : %s", {nom}));
  }
}

TRef<IErreur> TNetBase::LireInfosUtilisateurDansStream(core::TStream& AStream) {
  TRef<IErreur> erreur;
  core::TBinaryFormatter bloc(core::TEncodage::Utf8, true, &AStream, false);
  core::TMemoryStream contenu;
  try {
    bloc.ReadStream(contenu);
    if (contenu.GetSize() > 0) {
      contenu.SetPosition(0);
      core::TBinaryFormatter f(core::TEncodage::Utf8, true, &contenu, false);
      core::AjouterAErreur(LireInfosUtilisateur(&f), erreur, u"TNetBase.LireInfosUtilisateurDansStream");
    }
  } catch (std::exception& e) {
    core::AjouterAErreur(
        Erreur(FormaterMessage(u"Exception (%s) en lisant les paramètres utilisateurs.", {platform::U16(e.what())})),
        erreur, u"TNetBase.LireInfosUtilisateurDansStream");
  }
  if (erreur || contenu.GetSize() == 0) InitialiserInfosUtilisateur();
  Declencher(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  FaireApresChargementUtilisateur();
  return erreur;
}

TRef<IErreur> TNetBase::EcrireInfosUtilisateurDansStream(core::TStream& AStream) {
  TRef<IErreur> erreur;
  core::TBinaryFormatter f;
  core::AjouterAErreur(EcrireInfosUtilisateur(&f), erreur, u"TNetBase.EcrireInfosUtilisateurDansStream");
  core::TBinaryFormatter bloc(core::TEncodage::Utf8, true, &AStream, false);
  f.Stream()->SetPosition(0);
  bloc.WriteStream(*f.Stream());
  return erreur;
}

std::map<String, core::Cardinal> TNetBase::GetNombreArticlesParTable() const {
  std::map<String, core::Cardinal> n;
  for (auto* t : NetTables()) n[t->NomDonnee()] = static_cast<core::Cardinal>(t->GetNombreArticles());
  return n;
}

bool TNetBase::SupprimerBase() {
  if (!SupprimerFichiers()) return false;
  String erreur;
  const String utilisateurs = Joindre(DossierBase(), u"UTILISATEURS");
  if (platform::TDirectory::Exists(utilisateurs)) platform::TDirectory::DeleteContent(utilisateurs, u"*", erreur);
  return true;
}

// ---- tables as a whole ----

void TNetBase::OuvrirBase() {
  // A non-owner copy leaves the in-memory base to its source.
  if (FBaseXi && !AEtat(TypeEtatBase::ebCopieNonProprietaire)) FBaseXi->Vider();
  // A table that does not open leaves no base: the loading gives up.
  for (auto* t : NetTables()) core::LeverSiErreur(t->OuvrirTable());
  const bool formatStream = FChargement && FChargement->ArticlesInitiauxCherchesSeulement();
  if (FPersonnalisation && !formatStream) FPersonnalisation->SurOuvertureBase(*this);
}

void TNetBase::FermerBaseAvecGestionParamUser(bool AEcrire, core::Byte AGenreUtilisateur,
                                              core::Cardinal AIdentUtilisateur) {
  if (AEcrire && GereInfosUtilisateur(false))
    SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur);
  FermerBase();
}

void TNetBase::FermerBase() {
  if (FBaseXi) NotifierOuvertureFermeture(TypeOperationOuverture::cNotifAvantFermeture);
  if (FPersonnalisation) FPersonnalisation->SurFermetureBase(*this);
  FEtatsBase.Exclure(TypeEtatBase::ebBaseChargee);
  Declencher(TypeEvenementNetBase::evt_ChargementBaseChange);
  SetNomBase(u"", true);
  if (FProxiesServicesLocaux) FProxiesServicesLocaux->Vider();
  if (FProxiesServicesDistants) FProxiesServicesDistants->Vider();
  if (FBaseXi) {
    // A non-owner copy leaves the in-memory base to its source.
    if (!AEtat(TypeEtatBase::ebCopieNonProprietaire)) FBaseXi->Vider();
    NotifierOuvertureFermeture(TypeOperationOuverture::cNotifApresFermeture);
  }
  for (auto* t : NetTables())
    core::IgnorerResultat(t->FermerTable(), u"the base is closed whatever a table says: nothing is left to undo");
}

void TNetBase::GererArticlesInitiaux(bool AChercherSeulement) {
  for (auto* t : NetTables()) t->GererArticlesInitiaux(AChercherSeulement);
}

// ---- loading ----

TRef<IErreur> TNetBase::LireBase(core::IFormatter* AFormatter) {
  const String contexte = u"Erreur lecture base";
  TRef<IErreur> erreur;
  FIdentifiantBase.clear();
  NotifierOuvertureFermeture(TypeOperationOuverture::cNotifAvantOuverture);
  ProgressionValeur(0);
  FEtatsBase.Exclure(TypeEtatBase::ebBaseChargee);
  std::vector<String> lues;
  {
    TEtatTemporaire chargement(*this, TypeEtatBase::ebEnChargement);
    // Reading file 0 declares the others (its header gives the version).
    for (Integer i = 0; i < GetNbNetFichiers(); ++i) {
      core::AjouterAErreur(GetNetFichier(i)->Lire(AFormatter, lues), erreur, contexte);
      ProgressionAvancer();
    }
    const bool chercherSeulement = FChargement && FChargement->ArticlesInitiauxCherchesSeulement();
    const std::set<String> noms(lues.begin(), lues.end());
    for (auto* t : NetTables())
      if (!noms.count(t->NomDonnee())) t->GererArticlesInitiaux(chercherSeulement);
    if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();
  }
  if (FPersonnalisation && FChargement && FChargement->LitUnStream())
    FPersonnalisation->SurChargementDepuisStream(*this);
  core::AjouterAErreur(FaireApresChargementBase(), erreur, contexte);
  FEtatsBase.Inclure(TypeEtatBase::ebBaseChargee);
  Declencher(TypeEvenementNetBase::evt_ChargementBaseChange);
  NotifierOuvertureFermeture(TypeOperationOuverture::cNotifApresOuverture);
  return erreur;
}

TRef<IErreur> TNetBase::Charger(TChargementBase& AChargement) {
  {
    const TChargementEnCours enCours(*this, AChargement);
    AChargement.AjouterMessages(AChargement.LitUnStream() ? ChargerStream(AChargement) : ChargerFichiers(AChargement));
  }
  // The end of a stream's reading is told once the load is over.
  if (AChargement.LitUnStream()) Declencher(TypeEvenementNetBase::evt_FinLectureBase);
  return AChargement.Messages();
}

TRef<IErreur> TNetBase::LireBaseDepuisStream(core::IFormatter* AFormatter) {
  TChargementBase chargement = TChargementBase::DepuisStream(*AFormatter);
  return Charger(chargement);
}

TRef<IErreur> TNetBase::LireBaseDepuisFichiers(const String& ANomFichierControle,
                                               const TModeOuvertureFichierDynArray& AStrategies,
                                               IGestionResultatVerrouillageFichier* AGestionnaire) {
  TChargementBase chargement = TChargementBase::DepuisFichiers(ANomFichierControle, AStrategies, AGestionnaire);
  return Charger(chargement);
}

bool TNetBase::EnConversion() const { return FChargement && FChargement->EnConversion(); }

TRef<IErreur> TNetBase::ChargerStream(TChargementBase& AChargement) {
  const platform::GardeEchec fermer([this] { AbandonnerOuverture(false); });  // nothing half-loaded stays behind
  return LireBase(AChargement.Stream());
}

bool TNetBase::VerifierVersionLisible(TypeInfosVersionFichier, const core::TypeVersion& AVersion,
                                      TRef<IErreur>& AErreur) {
  if (FVersionEcriture.InferieurA(AVersion, 3)) {
    AErreur = NouvelleErreur(u"Lecture de base ultérieure impossible");
    return true;
  }
  return false;
}

TInfosVersionFichier TNetBase::AnalyserFichierPourOuverture(const String& ANomFichier) {
  using E = TypeInfosVersionFichier;
  const TInfosVersionFichier infos = FListeNetFormatterClass->InfosVersionFichier(ANomFichier);
  TRef<IErreur> erreur;
  if (!VerifierVersionLisible(infos.Etat, infos.Version, erreur) && !infos.Lues()) {
    erreur = NouvelleErreur(infos.Etat == E::ivFichierAbsent      ? u"Le fichier n'existe pas !"
                            : infos.Etat == E::ivFichierIllisible ? u"Le fichier est utilisé par un autre processus"
                                                                  : u"Fichier invalide");
  }
  if (erreur) throw EExceptionNet(TRef<core::IResultat>(erreur));
  return infos;
}

TRef<IErreur> TNetBase::ChargerFichiers(TChargementBase& AChargement) {
  try {
    return ChargerDepuisFichiers(AChargement);
  } catch (EExceptionAbandonLecture& e) {
    String titre, message;
    if (e.FCause != TypeCauseAbandonLecture::ResterSilencieux &&
        DeterminerMessageChargementImpossible(e.FCause, FVersionLue, titre, message)) {
      e.FTitre = titre;
      e.AjouterResultatParent(Erreur(message));
    }
    throw;
  } catch (EExceptionLectureCommandesSurConversion& e) {
    // Appended commands cannot be replayed on an older layout: the file is
    // compacted by the program's version, then read again.
    const core::TypeVersion lue = FVersionLue;
    if (FCompactageBase && FCompactageBase->CompacterBase(AChargement.NomFichierControle(), FProduitLu, lue))
      return ChargerDepuisFichiers(AChargement);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue,
                                   e.GetResultat() ? e.GetResultat() : Erreur(e.Message()));
  }
}

TRef<IErreur> TNetBase::ChargerDepuisFichiers(TChargementBase& AChargement) {
  const String& nom = AChargement.NomFichierControle();
  IGestionResultatVerrouillageFichier* gestionnaire = AChargement.GestionnaireVerrouillage();
  FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;
  AChargement.InfosLues(AnalyserFichierPourOuverture(nom));
  DeclarerVersionLue(AChargement.ProduitLu(), AChargement.VersionLue());
  // A base of another version than the program's is converted as it loads.
  if (!AChargement.VersionLue().EgalA(FVersionEcriture, 4)) AChargement.Convertir();
  SetNomBase(nom);
  const auto strategies =
      AChargement.Strategies().empty() ? GetStrategiesOuvertureParDefaut() : AChargement.Strategies();
  TRef<IErreur> erreur;
  {
    const platform::GardeEchec abandonner([this] { AbandonnerOuverture(true); });
    VerrouillerFichiers(strategies, {}, gestionnaire);
    if (!FControleBase->EstOuvert())
      throw EExceptionVerrouillageFichier(
          Erreur(FormaterMessage(u"la base %s est en cours d'utilisation.", {FNomBase})));
    OuvrirBase();
    const bool conversion = FVersionLue.InferieurA(FVersionEcriture, 3) || AChargement.EnConversion();
    PreparerProgression(conversion ? StrMessageConversionBase(FVersionEcriture)
                                   : FormaterMessage(u"Lecture de la base %s", {FNomBase}));
    erreur = LireBase(nullptr);
    if (!FVersionLue.EgalA(FVersionEcriture, 3)) {
      // Read in an older layout: the program's version is declared now;
      // files no longer declared are deleted after the next whole write.
      std::vector<String> anciens;
      for (Integer i = 0; i < GetNbNetFichiers(); ++i) anciens.push_back(GetNetFichier(i)->GetNomFichier());
      FermerFichiers();
      SetVersion(FVersionEcriture);
      SetNomBase(nom);
      VerrouillerFichiers({FModeOuvertureFichier}, {}, gestionnaire);
      FFichiersObsoletes.clear();
      for (const String& a : anciens) {
        bool encore = false;
        for (Integer i = 0; i < GetNbNetFichiers(); ++i) encore |= GetNetFichier(i)->GetNomFichier() == a;
        if (!encore) FFichiersObsoletes.push_back(a);
      }
      AjouterFichiersObsoletes(FFichiersObsoletes);
    }
    TraiterVersionChargee(FVersion);
    ControlerApresLecture();
  }
  Declencher(TypeEvenementNetBase::evt_FinLectureBase);
  CacherProgression();
  MemoriserBaseRecente();
  return erreur;
}

void TNetBase::AbandonnerOuverture(bool AAvecFichiers) noexcept {
  try {
    if (AAvecFichiers) {
      CacherProgression();
      FermerFichiers();
    }
    FermerBase();
  } catch (...) {
    // Runs while the first failure unwinds: that one goes on.
    core::JournaliserExceptionIgnoree(u"Base", u"Fermeture de la base après un échec");
  }
}

String TNetBase::StrMessageConversionBase(const core::TypeVersion& AVersionApp) {
  return FormaterMessage(u"Conversion de la base de %s en %s", {FVersionLue.VersChaine(4), AVersionApp.VersChaine(4)});
}

String TNetBase::TexteStandardAbandonLecture(TypeCauseAbandonLecture ACause) {
  switch (ACause) {
    case TypeCauseAbandonLecture::VersionUlterieure:
      return u"Cette base est illisible car enregistrée avec une version ultérieure !";
    case TypeCauseAbandonLecture::CommandeSurConversion: {
      const auto info = core::GetInformationApplication();
      const String nom = info ? info->GetNomApplication() : String();
      return FormaterMessage(u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la "
                             u"dernière version de %s pour pouvoir l'ouvrir dans %s.",
                             {nom, nom});
    }
    default:
      return u"Votre installation ne vous permet pas de lire cette base !";
  }
}

bool TNetBase::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture, const core::TypeVersion&,
                                                     String& ATitre, String& AMessage) {
  ATitre.clear();
  AMessage.clear();
  return false;
}

bool TNetBase::LireParametresSeulement(const String& ANomFichier) {
  if (!platform::TFile::Exists(ANomFichier)) return false;
  try {
    const TInfosVersionFichier infos = AnalyserFichierPourOuverture(ANomFichier);
    const TNetFormatterClass classe = infos.Classe;
    FProduitLu = infos.Produit;
    SetVersion(infos.Version);
    SetNomBase(ANomFichier);
    VerrouillerFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, {}, nullptr);
    if (!FControleBase->EstOuvert()) return false;
    OuvrirBase();
    core::TMemoryStream contenu;
    core::TStream* disque = FControleBase->GetFichier()->Stream();
    disque->SetPosition(0);
    contenu.CopyFrom(*disque, 0);
    contenu.SetPosition(0);
    TFichierReseau fichier(&contenu, false);
    PNetFormatter lecteur = classe->CreerDepuisStream(fichier.Formatter());
    auto* db = dynamic_cast<TNetDatabaseFormatter*>(lecteur.get());
    if (!db) return false;
    // Read through the control file's own hook, on the header only.
    TypeEnteteNetFichier entete{};
    if (contenu.Read(&entete, sizeof(entete)) != sizeof(entete)) return false;
    contenu.Seek(4, core::TOrigineFlux::soFromCurrent);
    String tag;
    Integer n = 0;
    if (lecteur->ReadString(tag) < 0 || tag != u"PARAM" || lecteur->ReadInteger(n) < 0 || n < 0 ||
        n > contenu.Restant())
      return false;
    const int64_t debut = contenu.Position();
    // Parameters read only in part are no answer: the catch below refuses them.
    core::LeverSiErreur(FControleBase->LireParametres(lecteur.get()));
    return contenu.Position() == debut + n;
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", FormaterMessage(u"Paramètres illisibles : %s", {ANomFichier}));
    return false;
  }
}

// ---- creation ----

TRef<IErreur> TNetBase::CreerBaseMemoire(bool AUniquementEnMemoire) {
  {
    const platform::GardeEchec fermer([this] { AbandonnerOuverture(false); });
    TNetFormatterClass ecriture = FListeNetFormatterClass->GetNetFormatterEcriture();
    if (ecriture) FProduitLu = ecriture->GetProduitQuorvel();
    DeclarerVersion(FVersionEcriture, true);
    OuvrirBase();
    GererArticlesInitiaux(false);
    if (AUniquementEnMemoire) {
      FEtatsBase.Inclure(TypeEtatBase::ebBaseChargee);
      Declencher(TypeEvenementNetBase::evt_ChargementBaseChange);
      Declencher(TypeEvenementNetBase::evt_FinLectureBase);
    }
  }
  return {};
}

TRef<IErreur> TNetBase::CreerFichiersBase(const String& ANomBase, const TModeOuvertureFichierDynArray& AStrategies,
                                          IGestionResultatVerrouillageFichier* AGestionnaire,
                                          core::Byte AGenreUtilisateur, core::Cardinal AIdentUtilisateur) {
  TEtatTemporaire creation(*this, TypeEtatBase::ebEnCreation);
  {
    const platform::GardeEchec abandonner([this] { AbandonnerOuverture(true); });
    SetNomBase(ANomBase);
    VerrouillerFichiers(AStrategies.empty() ? GetStrategiesOuvertureParDefaut() : AStrategies, {}, AGestionnaire);
    if (!FControleBase->EstOuvert())
      throw EExceptionVerrouillageFichier(Erreur(FormaterMessage(u"Impossible de créer le fichier %s", {FNomBase})));
    PreparerProgression(FormaterMessage(u"Création de la base %s", {FNomBase}));
    if (auto e = SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur,
                                                      TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere,
                                                      AGestionnaire))
      throw EExceptionEcritureFichier(TRef<core::IResultat>(e));
    FEtatsBase.Inclure(TypeEtatBase::ebBaseChargee);
    CacherProgression();
    MemoriserBaseRecente();
    Declencher(TypeEvenementNetBase::evt_FinLectureBase);
  }
  return {};
}

// ---- writing ----

void TNetBase::SupprimerFichiersObsoletes() {
  std::error_code e;
  for (const String& f : FFichiersObsoletes) std::filesystem::remove(platform::VersChemin(f), e);
  FFichiersObsoletes.clear();
}

TRef<IErreur> TNetBase::EcrireBase(core::IFormatter* AFormatter, IGestionResultatVerrouillageFichier* AGestionnaire) {
  const String contexte = u"Erreur écriture base";
  TRef<IErreur> erreur;
  try {
    std::unique_ptr<TEtatTemporaire> ecriture;
    if (!AFormatter) {
      ecriture = std::make_unique<TEtatTemporaire>(*this, TypeEtatBase::ebEcritureDansFichierBase);
      FIdentifiantBase = platform::Guid::Nouveau().EnTexte16();
      VerrouillerFichiers({FModeOuvertureFichier},
                          {TypeOptionVerrouillage::ov_PasControleBase, TypeOptionVerrouillage::ov_SeulementPasVerrouille},
                          AGestionnaire);
    }
    ProgressionValeur(0);
    if (FProgression) FProgression->SetMaximum(GetNbNetFichiers() + static_cast<Integer>(NetTables().size()));
    for (Integer i = 0; i < GetNbNetFichiers(); ++i) {
      core::AjouterAErreur(GetNetFichier(i)->Ecrire(AFormatter, true), erreur, contexte);
      ProgressionAvancer();
    }
    // Older files go only once the new ones are safely written.
    if (!AFormatter && !erreur) SupprimerFichiersObsoletes();
    Session().ReInitialiserSession();
  } catch (EExceptionEcritureFichier&) {
    throw;
  } catch (core::EResultat& e) {
    core::AjouterAErreur(e.GetResultat() ? e.GetResultat() : Erreur(e.Message()), erreur, contexte);
    throw EExceptionEcritureFichier(TRef<core::IResultat>(erreur));
  } catch (std::exception& e) {
    core::AjouterAErreur(Erreur(platform::U16(e.what())), erreur, contexte);
    throw EExceptionEcritureFichier(TRef<core::IResultat>(erreur));
  }
  return erreur;
}

void TNetBase::SerialiserBase(core::IFormatter* AFormatter, bool AWithExceptions) {
  if (AWithExceptions)
    for (Integer i = 0; i < GetNbNetFichiers(); ++i) {
      TNetFichier* f = GetNetFichier(i);
      if (!f->EstOuvert()) continue;
      try {
        f->VerifierValiditeFichierOuvert(true);
      } catch (...) {
        throw EExceptionEcritureFichier(Erreur(u"Fichier ouvert invalide"));
      }
    }
  for (Integer i = 0; i < GetNbNetFichiers(); ++i) GetNetFichier(i)->SerialiserFichier(AFormatter);
}

int64_t TNetBase::GetTailleBase() {
  int64_t t = 0;
  for (auto& f : FNetFichiers) t += f->GetTailleFichier();
  return t;
}

// ---- locking ----

void TNetBase::VerrouillerFichiers(const TModeOuvertureFichierDynArray& AStrategies,
                                   core::TEnsemble<TypeOptionVerrouillage, 0, 1> AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire) {
  IGestionResultatVerrouillageFichier* receveur = AGestionnaire ? AGestionnaire : FGestionnaireResultatVerrouillageFichiers;
  const bool creation = AEtat(TypeEtatBase::ebEnCreation) || AEtat(TypeEtatBase::ebCopiePourEnregistrerSous);
  for (size_t m = 0; m < AStrategies.size(); ++m) {
    const TypeModeOuvertureFichier mode = AStrategies[m];
    std::vector<String> echecs;
    std::vector<TNetFichier*> crees;
    for (auto& f : FNetFichiers) {
      if (AOptions.Contient(TypeOptionVerrouillage::ov_PasControleBase) && f.get() == FControleBase) continue;
      if (AOptions.Contient(TypeOptionVerrouillage::ov_SeulementPasVerrouille) && f->EstOuvert()) continue;
      f->FermerFichier();
      const bool existe = f->LeFichierExiste();
      if (existe) {
        if (f->OuvrirFichier(mode, false)) echecs.push_back(f->GetNomFichier());
        continue;
      }
      if (!creation && !(AEtat(TypeEtatBase::ebEcritureDansFichierBase) && f->EstALire())) continue;
      if (f->CreerFichier(mode))
        echecs.push_back(f->GetNomFichier());
      else
        crees.push_back(f.get());
    }
    if (echecs.empty()) {
      FModeOuvertureFichier = mode;
      if (receveur) receveur->GestionReussiteVerrouillage(*this, mode);
      return;
    }
    for (auto& f : FNetFichiers) f->FermerFichier();
    for (TNetFichier* f : crees) f->SupprimerFichier();
    const auto suivant = m + 1 < AStrategies.size() ? AStrategies[m + 1] : TypeModeOuvertureFichier::GOF_Aucun;
    if (receveur) receveur->GestionEchecVerrouillage(*this, mode, echecs, suivant);
  }
}

void TNetBase::FermerFichiers() {
  for (auto& f : FNetFichiers) f->FermerFichier();
}

TRef<IErreur> TNetBase::CopierBase(const String& ANomCopie) {
  const bool forcer = GetNbNetFichiers() > 1;
  const bool exclusif = FModeOuvertureFichier == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
  for (auto& f : FNetFichiers)
    if (auto e = f->CopierFichier(ANomCopie, !exclusif, forcer || f.get() != FControleBase)) return e;
  return {};
}

Integer TNetBase::GetNbFichiersManquants() const {
  Integer n = 0;
  for (const auto& f : FNetFichiers) n += !f->LeFichierExiste();
  return n;
}

std::vector<String> TNetBase::NomsFichiers() const {
  std::vector<String> noms;
  for (const auto& f : FNetFichiers) noms.push_back(f->GetNomFichier());
  return noms;
}

TRef<IErreur> TNetBase::SauvegarderBaseAvecInfosUtilisateurs(core::Byte AGenreUtilisateur,
                                                             core::Cardinal AIdentUtilisateur,
                                                             TypeOptionGestionInfosUtilisateurs AOption,
                                                             IGestionResultatVerrouillageFichier* AGestionnaire) {
  if (FProgression) FProgression->SetTitre(u"Enregistrement base en cours");
  auto erreur = EcrireBase(nullptr, AGestionnaire);
  if (AOption == TypeOptionGestionInfosUtilisateurs::oguForcerEcriture ||
      (AOption == TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere && GereInfosUtilisateur(false)))
    SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur);
  return erreur;
}

TRef<IErreur> TNetBase::EnregistrerSous(const String& ANouveauNom, const TModeOuvertureFichierDynArray& AStrategies,
                                        IGestionResultatVerrouillageFichier* AGestionnaire,
                                        const std::vector<String>& AExtensions, bool AAvecUtilisateurs, bool AExclure,
                                        bool ASupprimerFichiersResiduels, core::Byte AGenreUtilisateur,
                                        core::Cardinal AIdentUtilisateur) {
  const String nouveau = platform::TFile::ExpandName(ANouveauNom);
  const String ancien = FNomBase;
  const bool change = MajusculesAscii(nouveau) != MajusculesAscii(ancien);
  TEtatTemporaire enregistrerSous(*this, TypeEtatBase::ebEnEnregistrerSous);
  // The copy locks the new files: should that fail, this base has not moved.
  auto copie = CreateCopie();
  copie->ActiverEtatBase(TypeEtatBase::ebCopiePourEnregistrerSous);
  std::vector<String> aPorter;
  String fichierUtilisateur;
  if (!ancien.empty()) {
    fichierUtilisateur = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
    aPorter = ChercherFichiersBase(ancien, AExtensions, NomsFichiers(), AAvecUtilisateurs, AExclure);
  }
  const bool sansObsoletes = FFichiersObsoletes.empty();
  if (change) {
    const auto strategies = AStrategies.empty() ? GetStrategiesOuvertureParDefaut() : AStrategies;
    copie->SetNomBase(nouveau);
    copie->VerrouillerFichiers(strategies, {}, AGestionnaire);
    if (ASupprimerFichiersResiduels && copie->ControleBase()->EstOuvert()) {
      copie->FermerFichiers();
      copie->SupprimerBase();
      copie->VerrouillerFichiers(strategies, {}, AGestionnaire);
    }
    if (!copie->ControleBase()->EstOuvert())
      return NouvelleErreur(FormaterMessage(u"Impossible de créer le fichier %s", {nouveau}));
    auto a = platform::VersChemin(ancien), n = platform::VersChemin(nouveau);
    const bool extensionSeule = MajusculesAscii(platform::DepuisChemin(a.replace_extension())) ==
                                MajusculesAscii(platform::DepuisChemin(n.replace_extension()));
    if (extensionSeule && !FFichiersObsoletes.empty()) FFichiersObsoletes.push_back(ancien);
    FermerFichiers();
    SetNomBase(nouveau);
    // Same class and version: the copy's files match this base's, in order.
    for (Integer i = 0; i < GetNbNetFichiers(); ++i) GetNetFichier(i)->ReprendreFichier(*copie->GetNetFichier(i));
    FModeOuvertureFichier = copie->FModeOuvertureFichier;
    if (!FFichiersObsoletes.empty()) {
      std::erase_if(aPorter, [&](const String& f) {
        return std::any_of(FFichiersObsoletes.begin(), FFichiersObsoletes.end(),
                           [&](const String& o) { return MajusculesAscii(o) == MajusculesAscii(f); });
      });
      if (!extensionSeule) FFichiersObsoletes.clear();
    }
  }
  copie.reset();
  if (FProgression) FProgression->Afficher();
  auto erreur = SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur,
                                                     TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, AGestionnaire);
  if (change && !ancien.empty() && sansObsoletes) {
    if (GereInfosUtilisateur(false)) std::erase(aPorter, fichierUtilisateur);
    core::AjouterAErreur(PorterFichiersBase(ancien, nouveau, aPorter, false), erreur, u"Erreur écriture base");
  }
  if (change) ApresEnregistrerSous(ancien);
  CacherProgression();
  if (change) MemoriserBaseRecente();
  return erreur;
}

TRef<IErreur> TNetBase::EnregistrerUneCopieSous(const String& ANomFichierComplet, bool ASupprimerFichiersResiduels) {
  return EnregistrerUneCopieSous(ANomFichierComplet, ASupprimerFichiersResiduels, {}, false, false);
}

TRef<IErreur> TNetBase::EnregistrerUneCopieSous(const String& ANomFichierComplet, bool ASupprimerFichiersResiduels,
                                                const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                                                bool AExclure) {
  const String cible = platform::TFile::ExpandName(ANomFichierComplet);
  if (MajusculesAscii(cible) == MajusculesAscii(FNomBase))
    return NouvelleErreur(u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
  String message;
  if (!platform::TDisqueInfos::LeDisqueEstPret(cible, message)) return NouvelleErreur(message);
  {
    auto copie = CreateCopie();
    copie->SetNomBase(cible);
    if (ASupprimerFichiersResiduels && !copie->SupprimerFichiers())
      return NouvelleErreur(u"Impossible de supprimer les fichiers de meme nom avant écriture");
    for (Integer i = 0; i < copie->GetNbNetFichiers(); ++i)
      if (auto e = copie->GetNetFichier(i)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture)) return e;
    copie->FIdentifiantBase = platform::Guid::Nouveau().EnTexte16();
    for (Integer i = 0; i < copie->GetNbNetFichiers(); ++i) {
      // The copy's content is about the size of the source's file.
      if (i < GetNbNetFichiers()) copie->GetNetFichier(i)->SetTailleAttendue(GetNetFichier(i)->GetTailleFichier());
      if (auto e = copie->GetNetFichier(i)->Ecrire(nullptr, true)) return e;
    }
    copie->FermerFichiers();
  }
  auto n = platform::VersChemin(cible);
  n.replace_extension(platform::VersChemin(FNomBase).extension());
  if (!FControleBase->IsValidHandleFichier() || MajusculesAscii(platform::DepuisChemin(n)) == MajusculesAscii(FNomBase))
    return {};
  return PorterFichiersBase(FNomBase, cible, ChercherFichiersBase(FNomBase, AExtensions, NomsFichiers(), AAvecUtilisateurs,
                                                              AExclure), false);
}

bool TNetBase::ZipperBase(TCompresseurZip& AZipper) {
  try {
    bool tout = true;
    for (auto& f : FNetFichiers)
      if (f->EstOuvert()) tout = f->ZipperFichier(AZipper) && tout;
    return tout;
  } catch (std::exception& e) {
    throw EExceptionNet(platform::U16(e.what()));
  }
}

bool TNetBase::ZipperBase(TCompresseurZip& AZipper, const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                          bool AExclure) {
  bool tout = ZipperBase(AZipper);
  if (FNomBase.empty()) return tout;
  try {
    for (const String& f : ChercherFichiersBase(FNomBase, AExtensions, NomsFichiers(), AAvecUtilisateurs, AExclure))
      tout = AZipper.AjouterFichier(f, true, f) && tout;
  } catch (std::exception& e) {
    throw EExceptionNet(platform::U16(e.what()));
  }
  return tout;
}

bool TNetBase::SupprimerFichiers() {
  for (auto& f : FNetFichiers) {
    f->FermerFichier();
    if (!f->SupprimerFichier()) return false;
  }
  return true;
}

// ---- service proxies ----

void TNetBase::AppliquerProxies() {
  FProxiesServicesPersistance = FProxiesServicesDistants ? FProxiesServicesDistants.get() : FProxiesServicesLocaux.get();
  if (!FBaseXi || AEtat(TypeEtatBase::ebCopieNonProprietaire)) return;
  TBaseXi::SetListeProxies(*FBaseXi, FVerrousServicesLocaux > 0 ? FProxiesServicesLocaux.get()
                                                                : FProxiesServicesPersistance);
}

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
  if (FBaseXi && FBaseXi != ABaseXi && !AEtat(TypeEtatBase::ebCopieNonProprietaire))
    TBaseXi::SetListeProxies(*FBaseXi, nullptr);
  FBaseXi = ABaseXi;
  AppliquerProxies();
}

// The list already held is kept as it is (the caller handed back our own).
void TNetBase::RemplacerProxies(PListeProxies& AEmplacement, PListeProxies AListe) {
  if (AListe.get() == AEmplacement.get()) {
    AListe.release();
    return;
  }
  std::swap(AEmplacement, AListe);
  AppliquerProxies();
}

void TNetBase::SetProxiesServicesLocaux(PListeProxies AListe) {
  RemplacerProxies(FProxiesServicesLocaux, std::move(AListe));
}

void TNetBase::SetProxiesServicesDistants(PListeProxies AListe) {
  RemplacerProxies(FProxiesServicesDistants, std::move(AListe));
}

void TNetBase::VerrouillerServicesLocaux() {
  ++FVerrousServicesLocaux;
  AppliquerProxies();
}

void TNetBase::DeverrouillerServicesLocaux() {
  if (FVerrousServicesLocaux > 0) --FVerrousServicesLocaux;
  AppliquerProxies();
}

// ---- server processing ----

void TNetBase::CreerNotifiantReseau(Integer ASeuil, Integer ANbNotifications, Integer AAutorisationsSpeciales,
                                    TNetNotifiantReseau::TypeHorloge AHorloge) {
  FNotifiantReseau =
      std::make_unique<TNetNotifiantReseau>(ASeuil, ANbNotifications, AAutorisationsSpeciales, std::move(AHorloge));
}

bool TNetBase::CommencerTraitementServeur() {
  if (FTraitementEnCours) return false;
  FTraitementEnCours = true;
  if (FNotifiantReseau) FNotifiantReseau->CommencerTraitementReseau();
  return true;
}

void TNetBase::TerminerTraitementServeur() {
  FTraitementEnCours = false;
  if (FNotifiantReseau) FNotifiantReseau->TerminerTraitementReseau();
  try {
    for (auto& f : FNetFichiers)
      if (f->GetNecessiteFlush()) f->Flush();
  } catch (EExceptionEcritureFichierPhysique&) {
    if (Journal()) Journal()(u"Flush en erreur", u"Erreur écriture fichier : fermeture base");
    FermerBase();
    throw EExceptionArretServeurNecessaire(u"Erreur écriture fichier : Flush");
  }
}

void TNetBase::ExecuterCommandeLue(TCommandeModification* ACommande) {
  auto r = ACommande->Executer(TComportementLocal::Classe());
  if (r && r->EstUneErreur()) throw EExceptionLectureFichier(r);
}

void TNetBase::NotifierDestructionNetFichier(TNetFichier*) {}

}  // namespace objectdb
