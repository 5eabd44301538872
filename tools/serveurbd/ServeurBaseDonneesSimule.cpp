#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "basefiles/GestionnaireCacheFichiersExternes.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/NetControleBaseVlq.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "core/ControleMotDePasse.h"
#include "core/FormateurBinaire.h"
#include "formats/product/GestionnaireArticlesInitiauxPublication.h"
#include "formats/product/NetBaseVlq.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "core/DictionnaireExtensions.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Photo.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "platform/Aleatoire.h"
#include "platform/ContexteProcessus.h"
#include "platform/Crypto.h"
#include "platform/Fichiers.h"
#include "platform/GardeSortie.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdresVerificationBases.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/OrdresBaseUtilisateurs.h"
#include "serverlink/OrdresModificationBaseUtilisateurs.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "tools/serveurbd/CommandesServeur.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/product/ServicesServeurWeb.h"
#include "services/shared/ServicesUtilisateurs.h"

namespace tools::serveurbd {

namespace fs = std::filesystem;
namespace ms = model::shared;
using core::Cardinal;
using core::String;
using core::TRef;
using serverlink::TypeResultatReponseLogin;

namespace {

bool Prive(const fs::path& AChemin) {
  struct stat st{};
  return ::stat(AChemin.c_str(), &st) == 0 && (st.st_mode & 077) == 0;
}

String MessageErreur(const TRef<core::IResultat>& AResultat) {
  if (!AResultat) return {};
  String r = AResultat->GetMessage();
  for (const auto& d : AResultat->Descendants()) r += u" / " + d->GetMessage();
  return r;
}

// Runs a load or a save: false with AErreur on an error result or an exception.
template <class F>
bool Reussir(F AFaire, const std::string& AQuoi, std::string& AErreur) {
  try {
    if (TRef<core::IResultat> e = AFaire()) {
      AErreur = AQuoi + " : " + platform::U8(MessageErreur(e));
      return false;
    }
    return true;
  } catch (core::EResultat& e) {
    AErreur = AQuoi + " : " + (e.GetResultat() ? platform::U8(MessageErreur(e.GetResultat())) : std::string(e.what()));
  } catch (const std::exception& e) {
    AErreur = AQuoi + " : " + e.what();
  }
  return false;
}

}  // namespace

std::optional<String> ObtenirMotDePasseSuperviseur(const fs::path& AChemin, std::string& AErreur) {
  std::error_code ec;
  if (fs::exists(AChemin, ec)) {
    std::string contenu;
    if (!Prive(AChemin)) {
      AErreur = "fichier du mot de passe du superviseur lisible par d'autres comptes (mode 0600 attendu) : " +
                AChemin.string();
      return std::nullopt;
    }
    if (!platform::LireFichier(AChemin, contenu)) {
      AErreur = "fichier du mot de passe du superviseur illisible : " + AChemin.string();
      return std::nullopt;
    }
    while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r')) contenu.pop_back();
    String mdp = platform::U16(contenu);
    // The users base would keep only its beginning, which would then log in.
    if (!core::MotDePasseSaisiAdmissible(mdp)) {
      AErreur = "mot de passe du superviseur trop long (" + std::to_string(core::kLongueurMaxMotDePasse) +
                " caractères au plus) : " + AChemin.string() + " ; supprimez son dossier pour en tirer un nouveau";
      return std::nullopt;
    }
    return mdp;
  }
  // Upper case and digits: the link upper-cases the password it sends.
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string mdp;
  // As long as the stored password holds, so that every character counts.
  for (size_t i = 0; i < core::kLongueurMaxMotDePasse; ++i)
    mdp.push_back(kAlphabet[platform::EntierAleatoireCrypto(sizeof kAlphabet - 1)]);
  if (!platform::EcrireFichierAtomique(AChemin, mdp + "\n", true, AErreur)) return std::nullopt;
  return platform::U16(mdp);
}

TServeurBaseDonneesSimule::TServeurBaseDonneesSimule(platform::BoucleEvenements& ABoucle,
                                                     TParametresServeurSimule AParametres)
    : FBoucle(ABoucle), FParametres(std::move(AParametres)) {}

TServeurBaseDonneesSimule::~TServeurBaseDonneesSimule() {
  Arreter();
  if (FLocalisationPhotosInstallee)
    core::TSingletonDictionnaireExtensions::SupprimerExtension(model::queries::ILocalisationPersistancePhoto::IID);
  FCommandesUti.reset();
  FDiffusionUti.reset();
  FCommandes.reset();
  FDiffusion.reset();
  objectdb::TSingletonProxiesServicesInvocables::Liste().Vider();
  objectdb::InterlocuteurLocal()->FContexteSerialisation = {};
  if (FBaseXi) FBaseXi->SetListeProxies(nullptr);
  FServicesBase.reset();
  if (FNetBase) FNetBase->SetBaseXi(nullptr);
  if (FBaseUti) FBaseUti->SetListeProxies(nullptr);
  FServicesUti.reset();
  FNetUti.reset();
}

// The photos go under its folder's "Photos"; a location the process already
// has (a test's, or the web server's in the same process) stays.
void TServeurBaseDonneesSimule::InstallerLocalisationPhotos() {
  using model::queries::ILocalisationPersistancePhoto;
  if (model::queries::LocalisationPersistancePhoto()) return;
  const auto lieu = core::CreerRef<model::queries::TLocalisationPersistancePhotoDossier>(FParametres.Dossier / "Photos");
  core::TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID,
                                                          static_cast<ILocalisationPersistancePhoto*>(lieu.Get()));
  FLocalisationPhotosInstallee = true;
}

objectdb::TListeProxiesServicesInvocables& TServeurBaseDonneesSimule::ServicesUtilisateurs() const {
  return *FServicesUti;
}

uint16_t TServeurBaseDonneesSimule::PortTcp() const { return FServeur ? FServeur->PortTcp() : 0; }
uint16_t TServeurBaseDonneesSimule::PortUdp() const { return FServeur ? FServeur->PortUdp() : 0; }

void TServeurBaseDonneesSimule::Journaliser(const std::string& ALigne) const {
  if (FParametres.SurJournal) FParametres.SurJournal(ALigne);
}

String TServeurBaseDonneesSimule::NomFichierBase() const { return platform::DepuisChemin(FParametres.FichierBase.filename()); }

bool TServeurBaseDonneesSimule::Demarrer(std::string& AErreur) {
  std::error_code ec;
  fs::create_directories(FParametres.Dossier, ec);
  // What the loads of the base files report (a torn last command set
  // aside) goes to this server's journal.
  const platform::Surcharge journalBase(objectdb::TNetBase::Journal(),
                                        [this](const core::String& ATitre, const core::String& ATexte) {
                                          Journaliser(platform::U8(ATitre + u" : " + ATexte));
                                        });
  if (!PreparerSecrets(AErreur) || !PreparerBaseDemo(AErreur) || !ChargerBaseUtilisateurs(AErreur) ||
      !ChargerBase(AErreur))
    return false;
  PublierServices();
  InstallerLocalisationPhotos();
  // The publication tree is put in order once the base is loaded and its services published.
  formats::product::GererArbrePublication(*FNetBase);

  serverlink::TKxServeur::Decisions d;
  d.AnnonceHost = [this] {
    serverlink::TypeEnvoiHostServeur a;
    a.NomFichierBase = NomFichierBase();
    a.Version = FParametres.Version;
    return a;
  };
  d.DescriptionServeur = [this] {
    serverlink::TypeServeurIP s;
    char hote[256] = {};
    ::gethostname(hote, sizeof hote - 1);
    s.Host = platform::U16(hote);
    s.Fichier = NomFichierBase();
    s.VersionBase = FParametres.Version;
    return s;
  };
  d.InfosProfils = [this] { return InfosProfils(); };
  d.Identifier = [this](const serverlink::TypeDemandeIdentification& ADemande, const serverlink::TConnexionServeur& c) {
    return Identifier(ADemande, c.Ident);
  };
  d.AutourOrdre = [this](const serverlink::TConnexionServeur& c, objectdb::TOrdreReseau& o,
                         const std::function<void()>& AExecuter) { ExecuterOrdre(c, o, AExecuter); };
  d.AccorderModeExclusif = [this](serverlink::TypeActionExclusive a, core::Integer i) {
    return AccorderModeExclusif(a, i);
  };
  d.LibererModeExclusif = [this](core::Integer i, bool, serverlink::TypeActionExclusive a, bool) {
    LibererModeExclusif(i, a);
  };
  d.SurDeconnexion = [this](core::Integer i) {
    FDroits.erase(i);
    if (i == FModeExclusif) LibererModeExclusif(i, FActionExclusive);
  };
  d.FournirStream = [this](serverlink::TypeGenreStream AGenre, std::string& AFlux) { return FournirStream(AGenre, AFlux); };
  // Service calls, and the parameter commands a client sends for the base's sets.
  d.OrdresAutorises = {serverlink::TOrdreInvocationService::ClasseStatique(),
                       objectdb::TCommandeModificationParametreBase::ClasseStatique(),
                       // A client's save for comparison: this server saves its own copy.
                       serverlink::TCommandeEnregistrerBaseClientEtServeur::ClasseStatique(),
                       // The web server's cache asks for its external files chunk by chunk.
                       basefiles::TOrdreTelechargementFichierExterne::ClasseStatique(),
                       // A logged client fetches the users base.
                       serverlink::TCommandeRecupererBaseUtilisateurs::ClasseStatique()};
  d.SurJournal = [this](const std::string& l) { Journaliser(l); };
  d.Limites = FParametres.Limites;
  FServeur = std::make_unique<serverlink::TKxServeur>(FBoucle, FCle, std::move(d));
  // Each committed change goes out at once, outside bursts of processing.
  FDiffusion = std::make_unique<TInterlocuteurDiffusion>(*FServeur);
  FDiffusion->FContexteSerialisation = objectdb::InterlocuteurLocal()->FContexteSerialisation;
  FNetBase->CreerNotifiantReseau(100, 50, 0);
  // The product's control item leaves saving to the database server: here, that is us.
  FNetBase->SetSauverModifications(true);
  FCommandes = std::make_unique<TEnregistreurCommandes>(*FBaseXi, *FNetBase, FDiffusion.get());
  // The users base's changes: appended to its file, sent to every logged
  // connection, named in the users base's own context.
  FDiffusionUti = std::make_unique<TInterlocuteurDiffusion>(*FServeur, objectdb::TypeGenreEchange::GE_TousLogues);
  FDiffusionUti->FContexteSerialisation =
      TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(FNetUti->ContexteSerialisation()));
  FNetUti->CreerNotifiantReseau(100, 50, 0);
  FNetUti->SetSauverModifications(true);
  // A change of the users base goes out as its table's order.
  FCommandesUti = std::make_unique<TEnregistreurCommandes>(*FBaseUti, *FNetUti, FDiffusionUti.get(),
                                                           &serverlink::CreerOrdreModificationBaseUtilisateurs);
  return FServeur->Demarrer(FParametres.Adresse, FParametres.PortTcp, FParametres.AdresseUdp, FParametres.PortUdp,
                            AErreur);
}

void TServeurBaseDonneesSimule::Arreter() {
  if (FServeur) FServeur->Arreter();
}

bool TServeurBaseDonneesSimule::PreparerSecrets(std::string& AErreur) {
  auto cle = serverlink::ObtenirCleLien(CheminCleLien(), AErreur);
  if (!cle) return false;
  FCle = *cle;
  return ObtenirMotDePasseSuperviseur(CheminMotDePasse(), AErreur).has_value();
}

bool TServeurBaseDonneesSimule::PreparerBaseDemo(std::string& AErreur) {
  if (!FParametres.FichierBase.empty()) return true;
  FParametres.FichierBase = FParametres.Dossier / kFichierBaseDemo;
  std::error_code ec;
  if (fs::exists(FParametres.FichierBase, ec)) return true;
  demobase::TOptionsDemo o;
  o.Graine = kGraineDemo;
  o.NombreEleves = FParametres.ElevesDemo;
  o.Date = std::floor(platform::HorlogeCourante().Maintenant());
  o.Sortie = FParametres.FichierBase.string();
  try {
    auto base = demobase::GenererBaseDemo(o);
    demobase::EnregistrerBaseDemo(*base, o);
    // Its password fields are enciphered secrets, as in any product base.
    fs::permissions(FParametres.FichierBase, fs::perms::owner_read | fs::perms::owner_write);
  } catch (const std::exception& e) {
    AErreur = "base de démonstration : " + std::string(e.what());
    fs::remove(FParametres.FichierBase, ec);
    return false;
  }
  Journaliser("base de démonstration créée : " + FParametres.FichierBase.string() + ", identifiants dans " +
              demobase::CheminIdentifiants(o.Sortie));
  return true;
}

bool TServeurBaseDonneesSimule::ChargerBaseUtilisateurs(std::string& AErreur) {
  FBaseUti = ms::TBaseXiUtilisateurs::Creer(0, ms::TypeModeBaseUtilisateur::modeSrv);
  FNetUti = std::make_unique<formats::shared::TNetBaseUtilisateurs>(0, FBaseUti.get());
  FNetUti->InitVersion(u"VELMARE");
  FNetUti->AttacherGestionnairesVLQ();
  FNetUti->DeclarerVersionLue(FNetUti->GetProduitLu(), FNetUti->GetVersionEcriture());  // the tables the services name
  FServicesUti = std::make_unique<services::shared::TProxiesServicesLocauxUtilisateurs>(FBaseUti.get(), FNetUti.get());
  FBaseUti->SetListeProxies(FServicesUti.get());

  const String nom = platform::DepuisChemin(CheminBaseUtilisateurs());
  std::error_code ec;
  if (fs::exists(CheminBaseUtilisateurs(), ec)) {
    if (!Prive(CheminBaseUtilisateurs())) {
      AErreur = "base des utilisateurs lisible par d'autres comptes (mode 0600 attendu) : " +
                CheminBaseUtilisateurs().string();
      return false;
    }
    return Reussir([&] { return FNetUti->LireBaseDepuisFichiers(nom); }, "base des utilisateurs", AErreur);
  }
  if (!Reussir([&] { return FNetUti->CreerBaseMemoire(false); }, "base des utilisateurs", AErreur)) return false;
  // The super-user's password is the one of its file, as the link sends it.
  auto mdp = ObtenirMotDePasseSuperviseur(CheminMotDePasse(), AErreur);
  if (!mdp) return false;
  ms::TXiUtilisateur& u = *FBaseUti->XiUtilisateur();
  if (u.FNumeroSuperviseur) {
    ms::TypeUtilisateur spr = u.Get(u.FNumeroSuperviseur);
    spr.MotDePasse = core::ChaineVersMotDePasseCrypte(*mdp);
    u.ModifierCS(u.FNumeroSuperviseur, spr);
  }
  // Created private: the file holds the encoded passwords.
  const mode_t masque = ::umask(077);
  const bool ok = Reussir([&] { return FNetUti->CreerFichiersBase(nom); }, "base des utilisateurs", AErreur);
  ::umask(masque);
  fs::permissions(CheminBaseUtilisateurs(), fs::perms::owner_read | fs::perms::owner_write, ec);
  return ok;
}

bool TServeurBaseDonneesSimule::ChargerBase(std::string& AErreur) {
  FBaseXi = model::queries::TBaseXiVlq::Creer(0);
  // The product's own control item: a base file carries the parameter blocks.
  FNetBase = std::make_unique<basefiles::TNetBaseClientServeurVLQ>(&basefiles::CreerControleBaseAvecParametresVlq,
                                                                   basefiles::ListeNetFormatterClassVlq());
  FNetBase->AttacherBaseXi(FBaseXi.get());
  FBaseXi->XiFichierExterne()->SetInstanciateurConfiguration([this](const String&) {
    struct TConfiguration : ms::TConfigurationFichierExterne {
      const TServeurBaseDonneesSimule* Serveur;
      explicit TConfiguration(const TServeurBaseDonneesSimule* AServeur) : Serveur(AServeur) {}
      String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
        return platform::DepuisChemin(Serveur->RacineFichiersExternes(AGenre));
      }
    };
    return std::make_unique<TConfiguration>(this);
  });
  const String fichier = platform::DepuisChemin(FParametres.FichierBase);
  const std::string quoi = "base " + FParametres.FichierBase.string();
  // The initial-row managers of the load make what the file lacks through
  // the services, which name the stored tables in their proxies: the tables
  // of the file's version are declared first (the load keeps them), and the
  // services made over them before the load.
  if (!Reussir(
          [&]() -> TRef<core::IErreur> {
            const objectdb::TInfosVersionFichier infos = FNetBase->AnalyserFichierPourOuverture(fichier);
            // Which tables a version holds depends on the product too.
            FNetBase->DeclarerVersionLue(infos.Produit, infos.Version);
            return {};
          },
          quoi, AErreur))
    return false;
  CreerServicesBase();
  const bool lue = Reussir([&] { return FNetBase->LireBaseDepuisFichiers(fichier); }, quoi, AErreur);
  // Read in an older layout, the base now declares the program's own tables.
  if (lue && !FNetBase->GetVersionLue().EgalA(FNetBase->GetVersionEcriture(), 3)) CreerServicesBase();
  return lue;
}

void TServeurBaseDonneesSimule::CreerServicesBase() {
  FBaseXi->SetListeProxies(nullptr);
  FServicesBase.reset();
  FServicesBase = std::make_unique<services::product::TProxiesServicesLocauxVlq>(FBaseXi.get(), FNetBase.get());
  FBaseXi->SetListeProxies(FServicesBase.get());
}

void TServeurBaseDonneesSimule::PublierServices() {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  auto& executable = objectdb::TSingletonProxiesServicesInvocables::Liste();
  serverlink::PublierGestionProxies(executable);
  serverlink::PublierIdentificationBase(executable,
                                        {{serverlink::kTypeBaseEtablissement, FServicesBase->GetIdentifiantReseau()},
                                         {serverlink::kTypeBaseUtilisateurs, FServicesUti->GetIdentifiantReseau()}});
  // Web entries are recorded and acknowledged, never processed here.
  FSaisies = services::shared::CreerService<services::product::TEnregistreurSaisiesNet>(FServicesBase.get(),
                                                                                       FBaseXi.get(), FNetBase.get())
                 .Get();
  serverlink::PublierGestionProxies(*FServicesBase);
  serverlink::PublierGestionProxies(*FServicesUti);
  // Orders run with the school base's serialization context.
  objectdb::InterlocuteurLocal()->FContexteSerialisation =
      TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(FNetBase->ContexteSerialisation()));
}

std::string TServeurBaseDonneesSimule::InfosProfils() const {
  std::string r;
  ms::TXiProfilServeur& p = *FBaseUti->XiProfilServeur();
  for (const Cardinal n : p.NumerosArticles()) {
    const ms::TypeProfilServeur& profil = p.Get(n);
    r += platform::U8(profil.Nom) + "\t" + platform::U8(profil.PortTcpEcoute) + "\n";
  }
  return r;
}

serverlink::TypeReponseLogin TServeurBaseDonneesSimule::Identifier(const serverlink::TypeDemandeIdentification& ADemande,
                                                                   core::Integer AIdent) {
  FDroits.erase(AIdent);
  serverlink::TypeReponseLogin r;
  r.IdentConnexion = ADemande.IdentConnexion;
  if (FRefuserProchainLogin) {
    FRefuserProchainLogin = false;
    r.Resultat = TypeResultatReponseLogin::ConnexionRefusee;
    Journaliser("login refusé sur demande");
    return r;
  }
  // Service mode: the guest, vouched for by the super-user's login and password.
  const bool service = core::LoginCrypteVersChaine(ADemande.Login) == u"INV" &&
                       !core::LoginCrypteVersChaine(ADemande.LoginEtendu).empty();
  const auto& login = service ? ADemande.LoginEtendu : ADemande.Login;
  const auto& mdp = service ? ADemande.MotDePasseEtendu : ADemande.MotDePasse;
  auto gestion = core::CreerRef<ms::TGestionUtilisateurConnecte>();
  gestion->SetBaseUtilisateurs(FBaseUti.get());
  core::Integer cause = 0;
  Cardinal numero = 0;
  if (!gestion->VerifierUtilisateurPourConnexion(login, mdp, cause, numero)) {
    r.Resultat = cause == ms::kCauseMotDePasseIncorrect ? TypeResultatReponseLogin::MotDePasseIncorrect
                                                        : TypeResultatReponseLogin::LoginInconnu;
    Journaliser("login refusé (cause " + std::to_string(cause) + ")");
    return r;
  }
  ms::TXiUtilisateur& u = *FBaseUti->XiUtilisateur();
  // In service mode the rights are those of the user who vouched.
  TDroitsConnexion droits{PeutModifier(numero), PeutAdministrer(numero)};
  if (auto* requetes = FBaseXi->RequetesAuthentifiant()) {
    core::TypeMotDePasseCrypte ignore{};
    if (!core::LoginCrypteVersChaine(login).empty())
      droits.Professeur = requetes->NumeroProfesseurDeLogin(login, false, ignore);
  }
  if (service) {
    const Cardinal invite = u.FNumeroInvite;
    r.IdentEtendu = static_cast<core::Integer>(u.NumeroEnIdent(numero));
    numero = invite;
  }
  const ms::TypeUtilisateur* lu = u.Lire(numero);
  r.IdentUtilisateur = lu ? static_cast<core::Integer>(lu->Ident) : 0;
  r.GenreUtilisateur = lu ? static_cast<core::Byte>(lu->GenreUtilisateur) : 0;
  r.Statut = serverlink::TypeStatutConnection::AutoriseConsult;
  r.Resultat = TypeResultatReponseLogin::LoginOk;
  FDroits[AIdent] = droits;
  return r;
}

bool TServeurBaseDonneesSimule::PeutModifier(Cardinal ANumeroUtilisateur) const {
  const ms::TypeUtilisateur* lu = FBaseUti->XiUtilisateur()->Lire(ANumeroUtilisateur);
  if (!lu) return false;
  if (lu->GenreUtilisateur == ms::TypeGenreUtilisateur::GU_SuperUtilisateur) return true;
  const Cardinal profil = FBaseUti->XiProfilServeur()->GetNumeroMonoProfil();
  return FBaseUti->XiAffectationUtilisateur()->AutorisationsDeLUtilisateurPourLeProfil(ANumeroUtilisateur, profil) <=
         ms::TypeAutorisationGroupe::GA_ModifRestreinte;
}

// Only the users base's administrators (and the super-user) change its accounts.
bool TServeurBaseDonneesSimule::PeutAdministrer(Cardinal ANumeroUtilisateur) const {
  const ms::TypeUtilisateur* lu = FBaseUti->XiUtilisateur()->Lire(ANumeroUtilisateur);
  if (!lu) return false;
  if (lu->GenreUtilisateur == ms::TypeGenreUtilisateur::GU_SuperUtilisateur) return true;
  const Cardinal profil = FBaseUti->XiProfilServeur()->GetNumeroMonoProfil();
  return FBaseUti->XiAffectationUtilisateur()->AutorisationsDeLUtilisateurPourLeProfil(ANumeroUtilisateur, profil) ==
         ms::TypeAutorisationGroupe::GA_Admin;
}

void TServeurBaseDonneesSimule::ExecuterOrdre(const serverlink::TConnexionServeur& AConnexion,
                                              objectdb::TOrdreReseau& AOrdre, const std::function<void()>& AExecuter) {
  const auto it = FDroits.find(AConnexion.Ident);
  const TDroitsConnexion droits = it != FDroits.end() ? it->second : TDroitsConnexion{};
  // The business objects the order reaches work for the caller's teacher.
  const Cardinal professeurAvant = business::assessment::GetNumeroProfesseurCourant();
  business::assessment::SetNumeroProfesseurCourant(droits.Professeur);
  const platform::GardeSortie remettre([professeurAvant] {
    business::assessment::SetNumeroProfesseurCourant(professeurAvant);
  });
  if (auto* sauvegarde = dynamic_cast<serverlink::TCommandeEnregistrerBaseClientEtServeur*>(&AOrdre))
    return EnregistrerPourComparaison(*sauvegarde);
  // A read of the server's files: no transaction, nothing changed.
  if (auto* bout = dynamic_cast<basefiles::TOrdreTelechargementFichierExterne*>(&AOrdre))
    return RepondreTelechargement(*bout);
  if (auto* uti = dynamic_cast<serverlink::TCommandeRecupererBaseUtilisateurs*>(&AOrdre))
    return RepondreBaseUtilisateurs(*uti, it != FDroits.end());
  auto* parametres = dynamic_cast<objectdb::TCommandeModificationParametreBase*>(&AOrdre);
  if (!parametres) return ExecuterEnTransaction(AExecuter, droits);
  // A parameter command changes the school base's sets and nothing else.
  if (!parametres->NetDonnee() || parametres->NetDonnee() != FCommandes->DonneeParametres())
    throw core::EResultat(core::FormaterMessage(u"Commande de paramètres refusée : donnée %s",
                                                {parametres->NomDonnee()}));
  ExecuterEnTransaction(
      [&] {
        AExecuter();
        // A setter that could not be replayed leaves nothing behind.
        TRef<core::IResultat> r = parametres->GetValeurParametreResultat(0);
        if (r && r->GetEstUneErreur()) throw core::EResultat(r);
      },
      droits);
}

// The server's own copy, beside the clients': its one base (rank 0), under
// its folder's "sauvegardes", the station being its host name.
void TServeurBaseDonneesSimule::EnregistrerPourComparaison(serverlink::TCommandeEnregistrerBaseClientEtServeur& AOrdre) {
  if (AOrdre.FRangBase != 0) {
    AOrdre.SetValeurParametreResultat(
        0, TRef<core::IResultat>(static_cast<core::IResultat*>(
               core::CreerRef<core::TErreur>(u"Aucune base ouverte à ce rang").Get())));
    return;
  }
  char hote[256] = {};
  ::gethostname(hote, sizeof hote - 1);
  AOrdre.SetValeurParametreResultat(
      0, serverlink::EnregistrerBaseDansFichier(*FNetBase, CheminSauvegardes(), AOrdre.FRepertoireSauvegarde,
                                                platform::U16(hote), AOrdre.FSuffixe));
}

fs::path TServeurBaseDonneesSimule::RacineFichiersExternes(Cardinal AGenre) const {
  const fs::path racine =
      FParametres.FichiersExternes.empty() ? FParametres.Dossier / "fichiers_externes" : FParametres.FichiersExternes;
  return racine / std::to_string(AGenre);
}

// The users base as its file stores it, to a logged connection only: it
// holds the encoded passwords.
void TServeurBaseDonneesSimule::RepondreBaseUtilisateurs(serverlink::TCommandeRecupererBaseUtilisateurs& AOrdre,
                                                         bool ALogue) {
  AOrdre.FFlux.Clear();
  const auto erreur = [&](const String& AMessage) {
    AOrdre.SetValeurParametreResultat(
        0, TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TErreur>(AMessage).Get())));
  };
  if (!ALogue) return erreur(u"Base des utilisateurs refusée à une connexion non identifiée");
  if (!FParametres.FournirBaseUtilisateurs) return erreur(u"Base des utilisateurs non fournie par ce serveur");
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
  std::string message;
  if (!Reussir([&] { return FNetUti->EcrireBase(f.get()); }, "flux de la base des utilisateurs", message)) {
    Journaliser(message);
    return erreur(platform::U16(message));
  }
  auto& octets = static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
  AOrdre.FFlux.Write(octets.data(), static_cast<core::Integer>(octets.size()));
  platform::EffacerSecret(octets.data(), octets.size());
  AOrdre.FFlux.SetPosition(0);
  Journaliser("base des utilisateurs envoyée (" + std::to_string(AOrdre.FFlux.GetSize()) + " octets)");
}

void TServeurBaseDonneesSimule::RepondreTelechargement(basefiles::TOrdreTelechargementFichierExterne& AOrdre) {
  using CR = ms::TypeCompteRenduActionFichierExterne;
  FDemandesTelechargement.push_back(
      {AOrdre.FIBase, AOrdre.FIdentFichierExterne, AOrdre.FGuidSession, AOrdre.FPosition, AOrdre.FTailleATelecharger});
  AOrdre.FStream.SetSize(0);
  AOrdre.FCompteRendu = CR::CRFEX_OK;
  if (FPertesTelechargement > 0) {
    --FPertesTelechargement;
    AOrdre.FIBase = kBaseAucune;
    return;
  }
  if (FRefusTelechargement > 0) {
    --FRefusTelechargement;
    AOrdre.FCompteRendu = static_cast<CR>(FCodeRefusTelechargement);
    return;
  }
  ms::TXiFichierExterne& table = *FBaseXi->XiFichierExterne();
  const Cardinal n = AOrdre.FIdentFichierExterne ? table.IdentEnNumero(AOrdre.FIdentFichierExterne) : 0;
  const ms::TypeFichierExterne* r = n ? table.Lire(n) : nullptr;
  if (!r) {
    AOrdre.FCompteRendu = CR::CRFEX_ArticleInexistant;
    return;
  }
  const std::optional<fs::path> chemin = table.CheminFichier(n);
  std::error_code ec;
  const auto taille = chemin ? fs::file_size(*chemin, ec) : 0;
  std::ifstream fichier;
  if (chemin && !ec) fichier.open(*chemin, std::ios::binary);
  if (!chemin || ec || !fichier) {
    AOrdre.FCompteRendu = CR::CRFEX_FichierInexistant;
    return;
  }
  if (static_cast<core::Int64>(taille) != r->Taille) {
    AOrdre.FCompteRendu = CR::CRFEX_FichierDesynchroniseBase;
    return;
  }
  if (AOrdre.FPosition < 0 || AOrdre.FTailleATelecharger < 0) {
    AOrdre.FCompteRendu = CR::CRFEX_ErreurIndetermine;
    return;
  }
  const core::Int64 debut = std::min<core::Int64>(AOrdre.FPosition, r->Taille);
  const core::Int64 nombre = std::min<core::Int64>(AOrdre.FTailleATelecharger, r->Taille - debut);
  std::vector<char> octets(static_cast<size_t>(nombre));
  fichier.seekg(debut);
  if (nombre > 0 && !fichier.read(octets.data(), nombre)) {
    AOrdre.FCompteRendu = CR::CRFEX_ErreurCopieFlux;
    return;
  }
  AOrdre.FStream.Write(octets.data(), nombre);
}

// Both bases in one transaction each: rolled back when the order raises, or
// when it changed a base without the right to.
void TServeurBaseDonneesSimule::ExecuterEnTransaction(const std::function<void()>& AExecuter,
                                                      const TDroitsConnexion& ADroits) {
  TRef<objectdb::ITransactionBase> tUti = FNetUti->CreerTransaction(false);
  TRef<objectdb::ITransactionBase> t = FNetBase->CreerTransaction(false);
  const Cardinal avant = FCommandes->NombreCommandes();
  const Cardinal avantUti = FCommandesUti->NombreCommandes();
  const auto annuler = [&] {
    t->Rollback();
    tUti->Rollback();
  };
  try {
    AExecuter();
  } catch (...) {
    annuler();
    throw;
  }
  if (!ADroits.Base && FCommandes->NombreCommandes() != avant) {
    annuler();
    throw core::EResultat(u"Modification refusée : connexion en consultation");
  }
  if (!ADroits.Utilisateurs && FCommandesUti->NombreCommandes() != avantUti) {
    annuler();
    throw core::EResultat(u"Modification des utilisateurs refusée : administrateur requis");
  }
  try {
    t->Commit();
  } catch (...) {
    tUti->Rollback();
    throw;
  }
  tUti->Commit();
}

bool TServeurBaseDonneesSimule::ModifierCommeAutreClient(const std::function<void()>& AModifier, std::string& AErreur) {
  try {
    ExecuterEnTransaction(AModifier, {true, true});
    return true;
  } catch (core::EResultat& e) {
    AErreur = e.GetResultat() ? platform::U8(MessageErreur(e.GetResultat())) : std::string(e.what());
  } catch (const std::exception& e) {
    AErreur = e.what();
  }
  return false;
}

bool TServeurBaseDonneesSimule::ModifierCommeControleur(const std::function<void()>& AModifier, std::string& AErreur) {
  if (FModeExclusif != kIdentControleur) {
    AErreur = "la console ne tient pas le mode exclusif";
    return false;
  }
  // The console's changes reach the clients by the reload only.
  const objectdb::TypeGenreEchange genre = FDiffusion->Genre();
  const core::Integer ident = FDiffusion->Ident();
  FDiffusion->SetDestinataires(objectdb::TypeGenreEchange::GE_Unique, kIdentControleur);
  const bool fait = ModifierCommeAutreClient(AModifier, AErreur);
  FDiffusion->SetDestinataires(genre, ident);
  return fait;
}

bool TServeurBaseDonneesSimule::AccorderModeExclusif(serverlink::TypeActionExclusive AAction, core::Integer AIdent) {
  if (FModeExclusif != 0 && FModeExclusif != AIdent) {
    Journaliser("mode exclusif refusé à la connexion " + std::to_string(AIdent) + " : tenu par la connexion " +
                std::to_string(FModeExclusif));
    return false;
  }
  FModeExclusif = AIdent;
  FActionExclusive = AAction;
  AnnoncerModeExclusif(true, AIdent, AAction);
  return true;
}

void TServeurBaseDonneesSimule::LibererModeExclusif(core::Integer AIdent, serverlink::TypeActionExclusive AAction) {
  if (AIdent != FModeExclusif) return;
  FModeExclusif = 0;
  AnnoncerModeExclusif(false, AIdent, AAction);
}

// To every other logged connection: mode, process, holder, validated, action, requester.
void TServeurBaseDonneesSimule::AnnoncerModeExclusif(bool AMode, core::Integer AIdent,
                                                     serverlink::TypeActionExclusive AAction) {
  AnnoncerModeExclusif(AMode, serverlink::TypeGenreProcess::Client, AIdent, true, AAction);
}

bool TServeurBaseDonneesSimule::ModeExclusifCommeControleur(bool AMode, bool AValider) {
  if (FModeExclusif != (AMode ? 0 : kIdentControleur)) return false;
  FModeExclusif = AMode ? kIdentControleur : 0;
  Journaliser(std::string("mode exclusif ") + (AMode ? "pris" : "rendu") + " par la console");
  AnnoncerModeExclusif(AMode, serverlink::TypeGenreProcess::Controleur, kIdentControleur, AValider,
                       serverlink::TypeActionExclusive::ChangementManuel);
  return true;
}

void TServeurBaseDonneesSimule::AnnoncerModeExclusif(bool AMode, serverlink::TypeGenreProcess AGenre,
                                                     core::Integer AIdent, bool AValider,
                                                     serverlink::TypeActionExclusive AAction) {
  std::string corps;
  serverlink::TEcrivainOctets w(corps);
  w.Octet(AMode ? 1 : 0);
  w.Octet(static_cast<core::Byte>(AGenre));
  w.Entier(static_cast<Cardinal>(AIdent));
  w.Octet(AValider ? 1 : 0);
  w.Octet(static_cast<core::Byte>(AAction));
  w.Entier(static_cast<Cardinal>(AIdent));
  for (const core::Integer i : FServeur->Destinataires(objectdb::TypeGenreEchange::GE_TousLoguesSauf, AIdent))
    FServeur->EnvoyerMessage(i, serverlink::TypeGenreMessage::ChangementModeExclusif, corps);
}

// The base's image is kept until the next change: logins in a row share it.
bool TServeurBaseDonneesSimule::FournirStream(serverlink::TypeGenreStream AGenre, std::string& AFlux) {
  if (AGenre != serverlink::TypeGenreStream::StreamBase) return false;
  if (!FImageBase || FCommandesImage != FCommandes->NombreCommandes()) {
    std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
    f->WriteString(platform::DepuisChemin(FParametres.FichierBase.stem()));
    std::string erreur;
    if (!Reussir([&] { return FNetBase->EcrireBase(f.get()); }, "flux de la base", erreur)) {
      Journaliser(erreur);
      return false;
    }
    const auto& octets = static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
    FImageBase.emplace(octets.begin(), octets.end());
    FCommandesImage = FCommandes->NombreCommandes();
  }
  AFlux = *FImageBase;
  return true;
}

void TServeurBaseDonneesSimule::Deconnecter(core::Integer AIdent, serverlink::TypeModeDeconnexionApplicatif ACause,
                                            double ADelai) {
  if (FServeur) FServeur->Deconnecter(AIdent, ACause, ADelai);
}

}  // namespace tools::serveurbd
