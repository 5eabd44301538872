#include "basefiles/GestionnaireFichier.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "app/ListeNetBases.h"
#include "app/ProgressionBase.h"
#include "app/Registre.h"
#include "basefiles/VlqFormatterVLQMonoFichier.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "core/BoiteMessage.h"
#include "core/DialoguesFichiers.h"
#include "core/DictionnaireExtensions.h"
#include "core/FluxFichier.h"
#include "core/FormateurBinaire.h"
#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "objectdb/FichiersBase.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/ContexteProcessus.h"
#include "platform/FichiersDisque.h"
#include "platform/Fichiers.h"
#include "platform/GardeSortie.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace basefiles {

namespace fs = std::filesystem;
using objectdb::EExceptionNet;

namespace {

const char16_t kTitreLecture[] = u"Lecture de la base impossible";
const char16_t kEcritureEnErreur[] = u"Ecriture du fichier en erreur";

TRef<IIHMGestionFichier> IHMOuSansEcran(TRef<IIHMGestionFichier> AIHM) {
  if (AIHM) return AIHM;
  return CreerIHMGestionFichier();
}

// The progress of the base's load or save shown in the manager's waiting box.
class TPatienceBase {
 public:
  TPatienceBase(objectdb::TNetBase& ABase, TRef<core::IProgression> APatience)
      : FBase(ABase), FProgression(std::move(APatience)) {
    FBase.SetProgression(&FProgression);
  }
  ~TPatienceBase() { FBase.SetProgression(nullptr); }
  TPatienceBase(const TPatienceBase&) = delete;
  TPatienceBase& operator=(const TPatienceBase&) = delete;

 private:
  objectdb::TNetBase& FBase;
  app::TProgressionBaseSurProgression FProgression;
};

String Minuscules(String S) {
  for (auto& c : S)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return S;
}

bool EstFichierRegulier(const fs::path& AChemin) {
  std::error_code ec;
  return fs::symlink_status(AChemin, ec).type() == fs::file_type::regular;
}

bool Existe(const fs::path& AChemin) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(AChemin, ec));
}

// A move that never replaces what is there.
bool DeplacerSansRemplacer(const fs::path& ASource, const fs::path& ACible) {
  if (::renameat2(AT_FDCWD, ASource.c_str(), AT_FDCWD, ACible.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails on an existing target.
  if (::link(ASource.c_str(), ACible.c_str()) != 0) return false;
  return ::unlink(ASource.c_str()) == 0;
}

// The regular files of the folder with that stem and another extension.
std::vector<fs::path> AutresFichiersDeMemeNom(const fs::path& AFichier) {
  std::vector<fs::path> r;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(AFichier.parent_path(), ec)) {
    const fs::path& p = e.path();
    if (p.stem() != AFichier.stem() || p.filename() == AFichier.filename()) continue;
    if (EstFichierRegulier(p)) r.push_back(p);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The application's special folders, by the folder provider; none without it.
bool EstRepertoireSpecial(const fs::path& ARepertoire) {
  const auto fournisseur = model::params::RepertoiresApplication();
  if (!fournisseur) return false;
  std::error_code ec;
  const fs::path cible = fs::weakly_canonical(ARepertoire, ec);
  for (const char16_t* genre : {u"BASECOURANTE", u"SAUVEGARDE", u"ARCHIVAGE", u"ANCIENNESBASESDETRAVAIL", u"TELECHARGEMENT"}) {
    const String r = fournisseur->GetRepertoire(genre);
    if (r.empty()) continue;
    std::error_code e2;
    if (fs::weakly_canonical(platform::VersChemin(r), e2) == cible) return true;
  }
  return false;
}

[[noreturn]] void Refuser(const String& AMessage) { throw EExceptionNet(AMessage); }

}  // namespace

// ---- hooks ----

std::function<bool()>& TGestionnaireFichier::ConfirmationNettoyage() {
  static std::function<bool()> f;
  return f;
}
std::function<bool()>& TGestionnaireFichier::ProcedureNettoyage() {
  static std::function<bool()> f;
  return f;
}
std::function<void()>& TGestionnaireFichier::SauvegardeServeur() {
  static std::function<void()> f;
  return f;
}
std::function<bool(bool)>& TGestionnaireFichier::RetourModeNormal() {
  static std::function<bool(bool)> f;
  return f;
}
std::function<void()>& TGestionnaireFichier::ViderCachesBase() {
  static platform::EtatProcessus<std::function<void()>> f("basefiles.ViderCachesBase");
  return *f;
}

namespace {

// Nothing of a closed base may answer for the next one.
void ViderCaches() {
  if (const auto& vider = TGestionnaireFichier::ViderCachesBase()) vider();
}

}  // namespace

// ---- making ----

TGestionnaireFichier::TGestionnaireFichier(const String& ANomFichier, TRef<IIHMGestionFichier> AIHM,
                                           objectdb::TNetBase* ABase)
    : FBase(ABase), FIHM(IHMOuSansEcran(std::move(AIHM))), FNomFichier(ANomFichier) {
  if (!FNomFichier.empty() && FBase) Analyser();
}

TGestionnaireFichier::~TGestionnaireFichier() = default;

void TGestionnaireFichier::Analyser() {
  try {
    const objectdb::TInfosVersionFichier infos = FBase->AnalyserFichierPourOuverture(FNomFichier);
    FClassFormatter = infos.Classe;
    FVersion = infos.Version;
    FEchecOuverture = false;
  } catch (EExceptionNet& e) {
    FIHM->GererMessageErreur(MessageException(e), String());
  } catch (std::exception& e) {
    if (!FIHM->GererException(e)) throw;
  }
}

std::unique_ptr<TGestionnaireFichier> TGestionnaireFichier::CreerDepuisApplication(const String& ANomFichier,
                                                                                   objectdb::TNetBase* ABase,
                                                                                   TRef<IIHMGestionFichier> AIHM) {
  const auto instanciateur = core::TSingletonDictionnaireExtensions::GetExtension<IInstanciateurGestionnaireFichier>(
      IInstanciateurGestionnaireFichier::IID);
  if (instanciateur) return instanciateur->Instancier(ANomFichier, ABase, std::move(AIHM));
  return std::make_unique<TGestionnaireFichierClients>(ANomFichier, std::move(AIHM), ABase);
}

bool TGestionnaireFichier::LecteurAccepte(objectdb::TNetFormatterClass AClasse) {
  // The product's current reader; the older ones join with their formats.
  static const objectdb::TNetFormatterClass acceptes[] = {
      objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>(),
      objectdb::ClasseNetFormatter<TVlqFormatterVLQMonoFichier>()};
  return AClasse && std::any_of(std::begin(acceptes), std::end(acceptes),
                                [&](objectdb::TNetFormatterClass c) { return c == AClasse || c->Nom == AClasse->Nom; });
}

Integer TGestionnaireFichier::GetTailleEnteteFichier(const String& ANomFichier, Integer ARangBase) {
  try {
    objectdb::TNetBase* base = app::GetNetBase(ARangBase);
    if (!base) return 0;
    const objectdb::TInfosVersionFichier infos = base->AnalyserFichierPourOuverture(ANomFichier);
    return infos.Classe ? infos.Classe->GetTailleEnteteFichier() : 0;
  } catch (...) {
    return 0;
  }
}

// ---- closing ----

void TGestionnaireFichier::OublierBase() {
  if (!FBase) return;
  const auto rang = static_cast<Integer>(FBase->GetRangBase());
  objectdb::TNetBase* base = FBase;
  FBase = nullptr;
  auto& bases = app::GetListeNetBases();
  if (rang != 0 && bases.NetBaseAssignee(rang) && bases.GetNetBase(rang) == base) bases.FreeNetBase(rang);
}

bool TGestionnaireFichier::FermerLaBase() {
  if (!FBase) return true;
  ViderCaches();
  if (FBase->GetEstChargee()) {
    if (auto* v = FBase->GetDelegueVerifiable()) v->SetVerificationActive(false);
    AvantFermeture();
    // The read names no user either (LireBaseDepuisFichiers' defaults).
    FBase->FermerBaseAvecGestionParamUser(true, 0, 0);
  }
  OublierBase();
  return true;
}

bool TGestionnaireFichier::PeutFermerBase(bool APourQuitter) {
  const auto& retour = RetourModeNormal();
  return !retour || retour(APourQuitter);
}

bool TGestionnaireFichier::FermerBaseAvecConfirmation(bool APourQuitter, Integer ARangBase) {
  auto& bases = app::GetListeNetBases();
  const Integer rang = ARangBase < 0 ? bases.RangCourant : ARangBase;
  if (!bases.NetBaseChargee(rang)) return true;
  auto gestionnaire = CreerDepuisApplication(String(), bases.GetNetBase(rang));
  if (!gestionnaire->PeutFermerBase(APourQuitter)) return false;
  return gestionnaire->FermerLaBase();
}

bool TGestionnaireFichier::FermerBaseDansInterface() {
  auto& bases = app::GetListeNetBases();
  if (!bases.NetBaseAssignee(0)) return true;
  return CreerDepuisApplication(String(), bases.GetNetBase(0))->FermerLaBase();
}

// ---- reading ----

bool TGestionnaireFichier::OuvrirBaseDansInterface(const String& ANomFichier, Integer ARangBase,
                                                   objectdb::IGestionResultatVerrouillageFichier* AVerrouillage,
                                                   TRef<IIHMGestionFichier> AIHM) {
  auto& bases = app::GetListeNetBases();
  objectdb::TNetBase* base = bases.GetNetBase(ARangBase);
  if (!base) return false;
  AIHM = IHMOuSansEcran(std::move(AIHM));
  {
    // The analysis reads the file's header only: the loaded base stays
    // whole until the file is known to be readable.
    TGestionnaireFichier essai(ANomFichier, AIHM, base);
    if (essai.GetEchecOuverture()) return false;
    if (!LecteurAccepte(essai.GetClassFormatter())) return essai.LireLaBase(false);  // its refusal message
    if (!essai.VerifierFichierEntier()) return false;
  }
  if (!FermerBaseAvecConfirmation(false, ARangBase)) return false;
  base = bases.GetNetBase(ARangBase);
  if (!base) return false;
  auto gestionnaire = CreerDepuisApplication(ANomFichier, base, AIHM);
  gestionnaire->SetGestionnaireResultatVerrouillage(AVerrouillage);
  return gestionnaire->LireLaBase(false);
}

bool TGestionnaireFichier::VerifierFichierEntier() {
  if (FEchecOuverture || !FClassFormatter) return false;
  try {
    core::TFileStream flux(platform::VersChemin(FNomFichier), core::TModeFichier::Lecture);
    core::TBinaryFormatter formateur(core::TEncodage::Utf8, true, &flux, false);
    const objectdb::PNetFormatter lecteur = FClassFormatter->CreerDepuisStream(&formateur);
    // Every record's size against the bytes there, the records' count
    // against the header's: what the read would find cut short or damaged.
    if (auto* records = dynamic_cast<objectdb::TNetDatabaseFormatter*>(lecteur.get())) records->ConstruireSquelette();
    return true;
  } catch (std::exception& e) {
    FIHM->GererMessageErreur(MessageException(e), kTitreLecture);
  }
  return false;
}

bool TGestionnaireFichier::LireLaBase(bool AAvecNettoyage, const String& ANomFinalParDefaut) {
  if (FEchecOuverture || !FBase) return false;
  if (!LecteurAccepte(FClassFormatter)) {
    if (!FVersion.InferieurA(core::TypeVersion(12, 0, 0), 3))
      FIHM->GererMessageErreur(TexteGestionFichier(u"VlqConstVersionUlterieure"), kTitreLecture);
    return false;
  }
  bool lue = false;
  // A read that fails closes the base, the cleaning's refusal too.
  platform::GardeSortie fermer([&] {
    if (lue) return;
    try {
      if (FBase && FBase->GetEstChargee()) FBase->FermerBase();
      ViderCaches();
    } catch (...) {  // the read's own failure is the one reported
    }
    OublierBase();
  });
  try {
    TPatienceBase patience(*FBase, FIHM->CreerPatience(String(), kPatiencePourcentage));
    objectdb::TModeOuvertureFichierDynArray modes;
    if (AAvecNettoyage) modes.push_back(objectdb::TypeModeOuvertureFichier::GOF_LectureEcriture);
    core::IgnorerResultat(FBase->LireBaseDepuisFichiers(FNomFichier, modes, FVerrouillage),
                          u"the warnings of a read that succeeded are the base's trace box's");
    lue = true;
    ApresLectureBase(AAvecNettoyage, ANomFinalParDefaut);
  } catch (EEchecNettoyageBase&) {
    lue = false;
    throw;
  } catch (objectdb::EExceptionAbandonLecture& e) {
    lue = false;
    FIHM->GererMessageErreur(MessageException(e), e.FTitre);
  } catch (std::exception& e) {
    lue = false;
    FIHM->GererMessageErreur(MessageException(e), kTitreLecture);
  }
  return lue;
}

void TGestionnaireFichier::ApresLectureBase(bool AAvecNettoyage, const String&) {
  if (AAvecNettoyage) {
    const auto& confirmation = ConfirmationNettoyage();
    // Without the dialog the question goes through the message routines.
    const bool confirme =
        confirmation ? confirmation()
                     : core::AfficherBoiteMessage(true, u"Construire une base à partir de celle de l'année précédente ?",
                                                  u"Nettoyage de la base", core::TZkTMsgDlgType::MDTConfirmation,
                                                  1 | 2) == core::mrYes;
    if (!confirme) throw EEchecNettoyageBase(String(u"Echec du nettoyage de la base"));
    const auto& nettoyage = ProcedureNettoyage();
    if (!nettoyage || !nettoyage()) throw EEchecNettoyageBase(String(u"Echec du nettoyage de la base"));
    EnregistrerProvenance(model::assessment::TypeGenreProvenance::DepuisVelmare, u"1");
    return;
  }
  const core::TypeVersion ecriture = FBase->GetVersionEcriture();
  const Integer manquants = FBase->GetNbFichiersManquants();
  if (!FVersion.InferieurA(ecriture, 3) && manquants > 0) {
    const String question =
        core::FormaterMessage(TexteGestionFichier(u"VlqPreferenceFichiersmanquants"), {core::Int64(manquants)});
    if (core::AfficherBoiteMessage(true, question, TexteGestionFichier(u"VlqPreferenceBaseVELMAREIncomplete"),
                                   core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) != core::mrYes)
      throw objectdb::EExceptionAbandonLecture(objectdb::TypeCauseAbandonLecture::ResterSilencieux, {});
  }
  if (auto* base = dynamic_cast<TNetBaseClientServeurVLQ*>(FBase)) base->TraiterApresChargementBase();
  MAJApresChargementDeBase();
}

bool TGestionnaireFichier::EnregistrerProvenance(model::assessment::TypeGenreProvenance AProvenance, const String& ACode) {
  objectdb::TBaseXi* xi = FBase ? FBase->GetBaseXi() : nullptr;
  objectdb::TListeProxiesServicesInvocables* proxies = xi ? xi->ListeProxies() : nullptr;
  if (!proxies || !proxies->ProxyRecense(model::contracts::IServiceInformationBase::IID)) return false;
  Cardinal numero = 0;
  const auto r = model::contracts::GetServiceInformationBase(*proxies)->Creer(
      static_cast<model::contracts::TypeGenreProvenance>(AProvenance), ACode, platform::HorlogeCourante().Maintenant(),
      numero);
  return !(r && r->GetEstUneErreur());
}

void TGestionnaireFichierClients::ApresLectureBase(bool AAvecNettoyage, const String& ANomFinalParDefaut) {
  TGestionnaireFichier::ApresLectureBase(AAvecNettoyage, ANomFinalParDefaut);
  if (AAvecNettoyage || !GetVersion().InferieurA(core::TypeVersion(12, 0, 0, 0))) return;
  EnregistrerProvenance(model::assessment::TypeGenreProvenance::DepuisAncienFormat, GetVersion().VersChaine(4));
  if (GetVersion().InferieurA(core::TypeVersion(12, 0), 2)) EnregistrerLaBaseSous(String());
}

// ---- saving ----

void TGestionnaireFichier::ApresEnregistrementCourant() {
  if (FBase) FBase->ReInitialiserSession();
}

bool TGestionnaireFichier::EnregistrerLaBaseCourante() {
  try {
    AvantEnregistrementCourant();
    const auto patience = FIHM->CreerPatience(TexteGestionFichier(u"VlqReseauEnregistrementEnCours"), kPatienceInfinie);
    const auto& sauvegarde = SauvegardeServeur();
    if (!sauvegarde) throw EExceptionNet(String(u"Aucune connexion au serveur de bases de données"));
    sauvegarde();
    ApresEnregistrementCourant();
    return true;
  } catch (objectdb::EExceptionEcritureFichier&) {
    FIHM->GererMessageErreur(kEcritureEnErreur, String());
  } catch (EExceptionNet& e) {
    FIHM->GererMessageErreur(MessageException(e), String());
  } catch (std::exception& e) {
    if (!FIHM->GererException(e)) throw;
  }
  return false;
}

fs::path TGestionnaireFichier::NomSauvegardeDe(const fs::path& ABase, bool AAutoriseSurAmovible, bool ASurAmovible,
                                               const fs::path& ARepertoireDonnees) {
  fs::path r = ABase;
  if (!AAutoriseSurAmovible && ASurAmovible && !ARepertoireDonnees.empty()) r = ARepertoireDonnees / ABase.filename();
  return r.replace_extension(".sauv");
}

fs::path TGestionnaireFichier::NomSauvegarde(bool AAutoriseSurAmovible) const {
  if (!FBase || FBase->NomBase().empty()) return {};
  const fs::path base = platform::VersChemin(FBase->NomBase());
  // The drive is looked at only when it matters.
  const bool amovible = !AAutoriseSurAmovible && !FRepertoireDonnees.empty() && platform::EstSurDisqueAmovible(base);
  return NomSauvegardeDe(base, AAutoriseSurAmovible, amovible, FRepertoireDonnees);
}

bool TGestionnaireFichier::EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur) {
  const fs::path sauvegarde = NomSauvegarde(AAutoriseSurAmovible);
  if (sauvegarde.empty()) return false;
  fs::path temporaire = sauvegarde;
  temporaire.replace_extension(".$$$");
  // A backup is not a save: the session stays as modified as it was.
  const bool modifiee = FBase->GetEstModifiee();
  const platform::GardeSortie remettre([&] {
    if (modifiee && FBase) FBase->DeclencherSessionModifiee();
  });
  const auto supprimerTemporaire = [&] {
    std::error_code ec;
    if (EstFichierRegulier(temporaire)) fs::remove(temporaire, ec);
  };
  if (!CopierLaBase(platform::DepuisChemin(temporaire), u"Sauvegarde en cours")) {
    if (AAvecMessageErreur)
      FIHM->GererMessageErreur(TexteGestionFichier(u"VlqGestionnaireFichierErreurEcritureFichierSauvegarde"), String());
    supprimerTemporaire();
    return false;
  }
  // Renamed over the previous backup in one step: there is always one whole backup.
  std::error_code ec;
  fs::rename(temporaire, sauvegarde, ec);
  if (ec) supprimerTemporaire();
  return !ec;
}

TRef<core::IResultat> TGestionnaireFichier::CreerCopieDeLaBase(const String& ANomCopie, const String& ATitre) {
  if (!FBase) throw EExceptionNet(String(u"Aucune base à copier"));
  TPatienceBase patience(*FBase, FIHM->CreerPatience(ATitre, kPatienceInfinie));
  std::vector<String> ignorees = objectdb::ExtensionsIgnoreesBase();
  ignorees.push_back(u".sauv");
  ignorees.push_back(u".arch");
  return TRef<core::IResultat>(FBase->EnregistrerUneCopieSous(ANomCopie, false, ignorees, false, true));
}

bool TGestionnaireFichier::CopierLaBase(const String& ANomCopie, const String& ATitre) {
  if (!FBase) return false;
  try {
    const TRef<core::IResultat> resultat = CreerCopieDeLaBase(ANomCopie, ATitre);
    if (!resultat || !resultat->GetEstUneErreur()) return true;
    FIHM->GererMessageErreur(resultat->GetMessage(), String());
  } catch (objectdb::EExceptionEcritureFichier&) {
  } catch (EExceptionNet& e) {
    FIHM->GererMessageErreur(MessageException(e), String());
  } catch (std::exception&) {
  }
  return false;
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const String& ARepertoire) {
  if (!FBase) return false;
  try {
    objectdb::TInfosFichierEnregistrerSous& choix = FIHM->GetInfosEnregistrerSous(ARepertoire);
    TPatienceBase patience(*FBase, FIHM->CreerPatience(String(), kPatiencePourcentage));
    String nom = choix.FNomFichierControle;
    bool residuels = choix.FSuppressionFichiersResiduels;
    if (choix.FChoixUtilisateur) {
      auto* produit = dynamic_cast<TNetBaseClientServeurVLQ*>(FBase);
      if (!produit || !produit->ChoisirFichierEnregistrerSous(choix.FInitialDir, nom, residuels))
        throw objectdb::EExceptionAbandonUtilisateur(String(u"Enregistrement abandonné"));
    }
    const String ancien = FBase->NomBase();
    core::IgnorerResultat(FBase->EnregistrerSous(nom, {}, FVerrouillage, objectdb::ExtensionsIgnoreesBase(), false, true,
                                                 residuels),
                          u"the warnings of a whole write are not the save's result");
    if (FNomFichier == ancien) {
      FNomFichier = FBase->NomBase();
      Analyser();
    }
    ApresEnregistrementSous();
    return true;
  } catch (objectdb::EExceptionAbandonUtilisateur&) {
  } catch (objectdb::EExceptionEcritureFichier&) {
    FIHM->GererMessageErreur(kEcritureEnErreur, String());
  } catch (std::exception& e) {
    FIHM->GererMessageErreur(MessageException(e), String());
  }
  return false;
}

bool TGestionnaireFichier::DemanderEtCopierBase(Integer ARangBase) {
  objectdb::TNetBase* base = app::GetListeNetBases().NetBaseChargee(ARangBase) ? app::GetNetBase(ARangBase) : nullptr;
  if (!base || base->NomBase().empty()) return false;
  const fs::path nomBase = platform::VersChemin(base->NomBase());
  const String extension = platform::DepuisChemin(nomBase.extension());
  core::TQuestionFichier q;
  q.Genre = core::TGenreDialogueFichier::Enregistrer;
  q.Titre = TexteGestionFichier(u"VlqFichierCreerCopieBase");
  q.NomFichier = TexteGestionFichier(u"VlqFichierCopie") + platform::DepuisChemin(nomBase.filename());
  q.Extension = extension;
  q.Filtre = u"(*" + extension + u")|*" + extension;
  app::TRegistre* registre = app::TRegistre::Instance();
  q.RepertoireInitial = registre ? registre->LireUserClef(u"RepertoireCopieDeBase") : String();
  if (q.RepertoireInitial.empty()) q.RepertoireInitial = platform::DepuisChemin(nomBase.parent_path());
  const core::TReponseFichier r = core::DialoguesFichiers().Enregistrer(q);
  if (!r.Confirme) return false;
  fs::path copie = platform::VersChemin(r.NomFichier);
  if (!copie.has_extension()) copie += platform::VersChemin(extension);
  if (Existe(copie)) {
    if (core::AfficherBoiteMessage(true, TexteGestionFichier(u"VlqFichierfichierExisteDeja"), String(),
                                   core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) != core::mrYes)
      return false;
    fs::path bak = copie;
    bak.replace_extension(".bak");
    core::IgnorerResultat(base->CopierBase(platform::DepuisChemin(bak)), u"the previous copy is kept when it can be");
  }
  auto gestionnaire = CreerDepuisApplication(String(), base);
  const bool fait =
      gestionnaire->CopierLaBase(platform::DepuisChemin(copie), TexteGestionFichier(u"EcnMenusCopieDeLaBase"));
  if (registre) registre->EcrireUtilisateur(u"Client", u"RepertoireCopieDeBase", platform::DepuisChemin(copie.parent_path()));
  return fait;
}

// ---- creating ----

bool TGestionnaireFichier::ApresCreationBase() {
  MAJApresChargementDeBase();
  return EnregistrerProvenance(model::assessment::TypeGenreProvenance::DepuisVelmare, u"0");
}

bool TGestionnaireFichier::CreerBase(const String& ANomFichier) {
  if (!FBase) return false;
  try {
    TPatienceBase patience(*FBase, FIHM->CreerPatience(String(), kPatiencePourcentage));
    core::IgnorerResultat(FBase->CreerBaseMemoire(false), u"the warnings of a creation that succeeded");
    core::IgnorerResultat(FBase->CreerFichiersBase(ANomFichier, {}, FVerrouillage),
                          u"the warnings of a creation that succeeded");
    FNomFichier = FBase->NomBase();
    Analyser();
    return ApresCreationBase();
  } catch (std::exception& e) {
    if (!FIHM->GererException(e)) throw;
  }
  return false;
}

bool TGestionnaireFichier::DemanderEtCreerBase(Integer ARangBase, TRef<IIHMGestionFichier> AIHM,
                                               objectdb::IGestionResultatVerrouillageFichier* AVerrouillage) {
  if (!FermerBaseAvecConfirmation(false, ARangBase)) return false;
  AIHM = IHMOuSansEcran(std::move(AIHM));
  String nom;
  if (!AIHM->ChoisirFichierNouvelleBase(nom, String(), u".vlq")) return false;
  const fs::path fichier = platform::VersChemin(nom);
  if (Existe(fichier)) {
    if (!AIHM->ConfirmerEcrasementFichier()) return false;
    // The file about to be replaced is kept as ".bak".
    fs::path bak = fichier;
    bak.replace_extension(".bak");
    std::error_code ec;
    if (EstFichierRegulier(fichier)) fs::copy_file(fichier, bak, fs::copy_options::overwrite_existing, ec);
  }
  objectdb::TNetBase* base = app::GetNetBase(ARangBase);
  if (!base) return false;
  auto gestionnaire = CreerDepuisApplication(String(), base, AIHM);
  gestionnaire->SetGestionnaireResultatVerrouillage(AVerrouillage);
  return gestionnaire->CreerBase(nom);
}

// ---- renaming and deleting ----

void TGestionnaireFichier::RenommerLaBase(const String& ANomFichier, const String& ANouveauNom) {
  const fs::path fichier = platform::VersChemin(ANomFichier);
  std::error_code ec;
  if (!fs::is_directory(fichier.parent_path(), ec)) Refuser(u"Impossible de renommer la base (répertoire inexistant)");
  if (Minuscules(platform::DepuisChemin(fichier.extension())) != u".vlq")
    Refuser(u"Le nom de fichier n'est pas celui d'une base velmare");
  if (!EstFichierRegulier(fichier)) Refuser(u"La base n'existe pas");
  const fs::path nouveau = platform::VersChemin(ANouveauNom);
  // Gathered before the move, which changes what the folder holds.
  const std::vector<fs::path> autres = AutresFichiersDeMemeNom(fichier);
  if (!DeplacerSansRemplacer(fichier, nouveau)) Refuser(u"Impossible de renommer la base");
  for (const fs::path& f : autres) {
    fs::path cible = nouveau;
    cible.replace_extension(f.extension());
    DeplacerSansRemplacer(f, cible);  // a file that cannot follow stays where it was
  }
}

void TGestionnaireFichier::SupprimerLaBase(const String& ANomFichier) {
  const fs::path fichier = platform::VersChemin(ANomFichier);
  const fs::path repertoire = fichier.parent_path();
  std::error_code ec;
  if (!fs::is_directory(repertoire, ec)) Refuser(u"Impossible de supprimer la base (répertoire inexistant)");
  const String extension = Minuscules(platform::DepuisChemin(fichier.extension()));
  if (extension != u".vlq" && extension != u".hvlq" && extension != u".sauv" && extension != u".arch")
    Refuser(u"Suppression impossible : Le nom de fichier n'est pas celui d'une base velmare");
  if (!EstFichierRegulier(fichier)) Refuser(u"Suppression impossible : la base n'existe pas");
  if (extension == u".sauv" || extension == u".arch") {
    double creation = 0;
    if (!platform::DateCreationFichier(fichier, creation)) Refuser(u"Suppression impossible : la base n'existe pas");
    if (std::floor(platform::HorlogeCourante().Maintenant() - creation) <= 15)
      Refuser(u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
  }
  const auto supprimer = [](const fs::path& AFichier) {
    std::error_code e;
    if (!fs::remove(AFichier, e) || e)
      Refuser(core::FormaterMessage(u"Impossible de supprimer le fichier %s de la base",
                                    {platform::DepuisChemin(AFichier.filename())}));
  };
  const std::vector<fs::path> autres = AutresFichiersDeMemeNom(fichier);
  supprimer(fichier);
  for (const fs::path& f : autres) supprimer(f);
  // Only an empty folder goes, never a special one.
  if (!EstRepertoireSpecial(repertoire)) fs::remove(repertoire, ec);
}

// ---- the program's instanciator ----

std::unique_ptr<TGestionnaireFichier> TInstanciateurGestionnaireFichierClients::Instancier(const String& ANomFichier,
                                                                                          objectdb::TNetBase* ABase,
                                                                                          TRef<IIHMGestionFichier> AIHM) {
  auto g = std::make_unique<TGestionnaireFichierClients>(ANomFichier, std::move(AIHM), ABase);
  g->SetRepertoireDonnees(FRepertoireDonnees);
  return g;
}

bool TInstanciateurGestionnaireFichierClients::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IInstanciateurGestionnaireFichier>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

std::vector<core::TGUID> EnregistrerGestionnaireFichier(const fs::path& ARepertoireDonnees) {
  const auto instanciateur = core::CreerRef<TInstanciateurGestionnaireFichierClients>(ARepertoireDonnees);
  core::TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID, static_cast<IInstanciateurGestionnaireFichier*>(instanciateur.Get()));
  return {IInstanciateurGestionnaireFichier::IID};
}

}  // namespace basefiles
