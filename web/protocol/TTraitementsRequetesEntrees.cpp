#include "web/protocol/TTraitementsRequetesEntrees.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "core/Calendrier.h"
#include "platform/Crypto.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/GardeSortie.h"
#include "platform/Horloge.h"
#include "platform/RessourcesPe.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/AccesGestionnaireCAS.h"
#include "web/protocol/GestionnaireGadgets.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/TTraitementRequeteEspace.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpNavigateur.h"
#include "webserver/HttpOutils.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace web::protocol {

using core::String;
using core::StringView;
using webserver::TKxConnexionHttp;
using webserver::TReponseHttp;
using E = TypeGenreEspace;

namespace {

constexpr char16_t kProduit[] = u"Velmare 2010";

String Nombre(uint64_t AValeur) { return platform::U16(std::to_string(AValeur)); }

String DeuxChiffres(core::Cardinal AValeur) {
  String r = Nombre(AValeur);
  return r.size() < 2 ? u"0" + r : r;
}

// The whole text as a decimal integer, else 0.
core::Integer Entier(StringView ATexte) {
  const std::string t = platform::U8(ATexte);
  core::Integer n = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
  return erreur == std::errc() && fin == t.data() + t.size() ? n : 0;
}

template <class F, class... A>
auto Appeler(const F& AFonction, A&&... AArguments) -> decltype(AFonction(std::forward<A>(AArguments)...)) {
  if (!AFonction) return {};
  return AFonction(std::forward<A>(AArguments)...);
}

bool CASActif() {
  const auto p = ObtenirGestionParametresENT();
  return p && p->GetActivationCAS();
}

// Texts of the same length compared without an early exit; an empty word
// is never granted.
// The whole file's bytes; false when it cannot be read.
bool LireOctets(const std::filesystem::path& AFichier, std::string& AOctets) {
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) return false;
  AOctets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

bool EcrireTout(int AFd, std::string_view AOctets) {
  while (!AOctets.empty()) {
    const ssize_t n = ::write(AFd, AOctets.data(), AOctets.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    AOctets.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool MotAccesAccorde(StringView AMot, StringView ADonne) {
  if (AMot.empty()) return false;
  return platform::EgalTempsConstant(platform::U8(AMot), platform::U8(ADonne));
}

}  // namespace

// ---- the desktop client's installer

String ParametresInstalleur(const TypeSourcesParametresInstalleur& S) {
  String nom = S.NomServeur, adresse = S.AdresseExterne, port = S.PortExterne;
  if ((adresse.empty() || port.empty()) && S.BaseChargee) {
    nom = u"Velmare Serveur";
    adresse = S.AdressePublication;
    port = S.PortPublication;
  }
  if (adresse.empty() || port.empty()) return {};
  return u"Serveur=" + nom + u":" + adresse + u":" + port;
}

String AdresseTelechargementInstalleur(StringView AHote, const core::TypeVersion& V) {
  return u"http://" + String(AHote) + u"/telechargement/jq/v" + Nombre(V.NoVersion) + u".0/exe/Install_VLMclient_FR" +
         Nombre(V.NoVersion) + Nombre(V.NoSousVersion) + DeuxChiffres(V.NoRelease) + DeuxChiffres(V.NoSousRelease) +
         u".exe";
}

TInstallParametree::TInstallParametree(std::string AProgramme)
    : FProgrammeAPatcher(std::move(AProgramme)),
      FNomProgramme(platform::RepertoireTemporaire() / "InstParametree.exe") {}

String TInstallParametree::TexteEchec(StringView AProduit) {
  return Remplacer(u"L'initialisation du programme d'installation de %s a échoué.", u"%s", AProduit);
}

std::string TInstallParametree::ComposerConfiguration(StringView AProduit, StringView AUrl, StringView AParametres) {
  String c = u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Configuration>\r\n";
  // The installer reads the values as they are written, unescaped.
  const auto element = [&c](StringView ANom, StringView AValeur) {
    c += u"  <" + String(ANom) + u">" + String(AValeur) + u"</" + String(ANom) + u">\r\n";
  };
  element(u"NomProduit", AProduit);
  element(u"Url", AUrl);
  element(u"Parametres", AParametres);
  element(u"Titre", Remplacer(u"Initialisation de l'installation de %s", u"%s", AProduit));
  element(u"BoutonAnnuler", u"Annuler");
  element(u"Telechargement", Remplacer(u"Téléchargement du programme d'installation depuis %s ...", u"%s", AUrl));
  element(u"Installation", u"Lancement de l'installation ...");
  element(u"Echec", u"Échec");
  element(u"MessageErreur", TexteEchec(AProduit));
  c += u"</Configuration>\r\n";
  return platform::U8(c);
}

std::string TInstallParametree::ConstruitProgramme(StringView AProduit, StringView AUrl, StringView AParametres) {
  const std::string configuration = ComposerConfiguration(AProduit, AUrl, AParametres);
  const EInstallParametree echec(platform::U8(TexteEchec(AProduit)));
  // Stamped in a copy of a name of its own, then put in place by a rename:
  // the temporary folder is shared, a name made there beforehand (a link)
  // is never written through, and two programs never mix their copies.
  std::string copie = (FNomProgramme.parent_path() / (FNomProgramme.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(copie.data(), O_CLOEXEC);
  if (fd < 0) throw echec;
  platform::GardeSortie effacer([&copie] { ::unlink(copie.c_str()); });
  const bool ecrit = EcrireTout(fd, FProgrammeAPatcher);
  if (::close(fd) != 0 || !ecrit) throw echec;
  platform::TMiseAJourRessourcesPe miseAJour;
  if (!miseAJour.Ouvrir(copie)) throw echec;
  miseAJour.Ajouter(platform::kTypeRessourceRcData, u"CONFIGURATION", platform::kLangueNeutre, configuration);
  if (!miseAJour.Valider()) throw echec;
  std::string programme;
  if (!LireOctets(copie, programme)) throw echec;
  // Left in place for the next stamp to overwrite; a copy that cannot take
  // that name is removed.
  if (::rename(copie.c_str(), FNomProgramme.c_str()) == 0) effacer.Abandonner();
  return programme;
}

// ---- filters

bool TFiltreRequeteInstallGadget::EstConcernePar(StringView AUrl) const { return AUrl.ends_with(u".gadget"); }

TFiltreRequeteInstallClientRiche::TFiltreRequeteInstallClientRiche(StringView ANomInstalleur)
    : FMotif(u"/" + webserver::MinusculeAscii(ANomInstalleur)) {}

bool TFiltreRequeteInstallClientRiche::EstConcernePar(StringView AUrl) const {
  if (FMotif.size() < 2) return false;
  const size_t p = AUrl.find(FMotif);
  return p != StringView::npos && p + FMotif.size() == AUrl.size();
}

bool TFiltreRequeteFichierCalendrier::EstConcernePar(StringView AUrl) const {
  return AUrl.ends_with(u".ics") && AUrl.substr(std::min<size_t>(1, AUrl.size())).starts_with(u"ical/");
}

bool TTraitementRequeteEntreeFiltree::Verifier(TKxConnexionHttp& AClient, TReponseHttp& AReponse) {
  if (AClient.Genre() == webserver::TypeGenreRequeteHttp::GRH_Get) return TTraitementRequeteEntree::Verifier(AClient, AReponse);
  AReponse.NotFound();
  return false;
}

// ---- gadgets

void TTraitementRequeteAppelGadget::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  // No black-list, publication or session check: the manager answers.
  if (const auto gestionnaire = ObtenirGestionnaireGadgets())
    AReponse.Corps = gestionnaire->TraiterAppelGadget(AClient.GetArgument(u"ParametresGadget"), AClient);
}

void TTraitementRequeteInstallGadget::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  AReponse.TypeMime = webserver::TTypesMIME::C_ApplicationGadget();
  const core::Integer espace = Entier(AClient.GetArgument(u"espace"));
  const core::Integer genre = Entier(AClient.GetArgument(u"genreGadget"));
  // A student only in the students' space.
  const core::Cardinal eleve =
      espace == static_cast<core::Integer>(E::Espace_Eleve) ? DecoderIdentGadget(AClient.GetArgument(u"utilisateur")) : 0;
  const auto gestionnaire = ObtenirGestionnaireGadgets();
  if (!gestionnaire) return;
  const String nom = gestionnaire->NomFichierPaquetGadget(eleve, espace, genre);
  if (nom.empty()) return;
  if (auto paquet = gestionnaire->GenererPaquetGadget(AClient, eleve, nom + u".zip", genre, espace))
    AReponse.CorpsOctets = std::move(*paquet);
}

// ---- installer

String TTraitementRequeteInstallClientRiche::Parametres() const {
  return ParametresInstalleur(Appeler(FEntrees->SourcesParametresInstalleur));
}

String TTraitementRequeteInstallClientRiche::AdresseTelechargement() const {
  return AdresseTelechargementInstalleur(Appeler(FEntrees->HoteTelechargement), FEntrees->Version);
}

void TTraitementRequeteInstallClientRiche::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  const String fichier = Appeler(FEntrees->FichierInstalleur);
  std::string programme;
  if (fichier.empty() || !LireOctets(platform::VersChemin(fichier), programme)) {
    AReponse.NotFound();
    AClient.EcrireDansLogEvenements(0, u"0", u"",
                                    fichier.empty() ? String(u"Aucun programme d'installation du client configur\u00E9")
                                                    : u"Programme d'installation du client illisible : " + fichier);
    return;
  }
  TInstallParametree installation(std::move(programme));
  AReponse.CorpsOctets = installation.ConstruitProgramme(kProduit, AdresseTelechargement(), Parametres());
  AReponse.TypeMime = webserver::TTypesMIME::C_ApplicationOctetStream();
}

// ---- calendar

void TTraitementRequeteFichierCalendrier::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp&) {
  // The request is read, but no calendar is composed: the body stays empty.
  int64_t numero = 0;
  core::Integer genre = 0;
  DecoderParametreCalendrier(AClient.GetArgument(u"icalsecurise"), Appeler(FEntrees->PhraseSecreteCalendrier), numero,
                             genre);
  (void)Entier(AClient.GetArgument(u"fh"));
}

// ---- CAS relay

void TTraitementRequeteCAS::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  const auto gestionnaire = ObtenirGestionnaireCAS();
  if (!gestionnaire) return;
  const String& pair = AClient.GetPeerAddr();
  if (!CASActif()) {
    AReponse.Corps = gestionnaire->ReponseServiceDesactive(pair);
    return;
  }
  auto* liste = BlackList(AClient);
  if (!liste || !liste->EstUneAdresseProxyCasAutorisee(AClient)) {
    AReponse.Corps = gestionnaire->ReponseAdresseNonAutorisee(pair);
    return;
  }
  AReponse.Corps = Relayer(AClient, AClient.GetArgument(u"ParametresProxyCAS"));
}

String TTraitementRequeteInitCAS::Relayer(TKxConnexionHttp& AClient, StringView AMessage) {
  const auto gestionnaire = ObtenirGestionnaireCAS();
  return gestionnaire ? gestionnaire->TraiterRequeteInitCAS(AMessage, AClient.GetPeerAddr()) : String();
}

String TTraitementRequeteProxyCAS::Relayer(TKxConnexionHttp& AClient, StringView AMessage) {
  const auto gestionnaire = ObtenirGestionnaireCAS();
  return gestionnaire ? gestionnaire->TraiterRequeteProxyCAS(AMessage, AClient.GetPeerAddr(), AClient.XForwardedFor())
                      : String();
}

// ---- ENT

void TTraitementRequeteEspaceEnt::ComposerReponse(TKxConnexionHttp&, bool, TReponseHttp& AReponse) {
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps =
      u"<html><head><script>var GJeton;</script><body bgcolor=\"#FFFFFF\" onload=\"GJeton = window.name; "
      u"if (GJeton != 'espace') window.name='espaceent';\"></body></html>";
}

void TTraitementRequeteConnexionEnt::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  struct Espace {
    const char16_t* Nom;
    E Genre;
  };
  static constexpr Espace kEspaces[] = {
      {u"professeur", E::Espace_Professeur}, {u"parent", E::Espace_Parent},         {u"eleve", E::Espace_Eleve},
      {u"entreprise", E::Espace_Entreprise}, {u"academie", E::Espace_Academie}, {u"viescolaire", E::Espace_Etablissement},
  };
  const String demande = AClient.GetArgument(u"espace");
  for (const auto& e : kEspaces) {
    if (demande != e.Nom) continue;
    AReponse.NonCachableEtendu();
    AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
    AReponse.Corps = ComposerPageEspace(FEntrees->Pages, AClient, true, 0, e.Genre, false);
    return;
  }
  AReponse.NotFound();
}

// ---- diagnostic page

namespace {

String DateHeure(core::TDateTime AMoment) {
  const auto minutes = static_cast<int64_t>(std::floor((AMoment - std::floor(AMoment)) * 1440 + 1e-6));
  return core::TMethodesCalendrier::DateAuFormat(AMoment, u"dd/mm/yy") + u" " + DeuxChiffres(minutes / 60) + u":" +
         DeuxChiffres(minutes % 60);
}

String Detail(const TypeDetailNotation& D) {
  const auto date = [](core::TDateTime ADate) { return core::TMethodesCalendrier::DateAuFormat(ADate, u"dd/mm/yy") + u" "; };
  String r = u"<u>Détail</u> :<br><br>";
  r += u"Professeur=" + Nombre(D.Professeur) + u"<br>";
  r += u"Periode=" + Nombre(D.Periode) + u"<br>";
  r += u"ChoixNotation=" + Nombre(D.ChoixNotation) + u"<br>";
  r += u"GenreNotation=" + Nombre(D.GenreNotation) + u"<br>";
  r += u"DateDebutNotation=" + date(D.DateDebut) + u"<br>";
  r += u"DateFinNotation=" + date(D.DateFin) + u"<br>";
  r += u"<br>";
  const auto cellule = [&D, &r](size_t AIndice, StringView ATexte) {
    r += D.Periodes[AIndice].Numero == D.Periode ? u"<td style=\"background-color: #AAAAAA\">" : u"<td>";
    r += ATexte;
    r += u"</td>";
  };
  // Labels and names come from the base: escaped.
  r += u"<table border=\"1\"><tr><td></td>";
  for (size_t k = 0; k < D.Periodes.size(); ++k) cellule(k, webserver::HtmlEchappe(D.Periodes[k].Libelle));
  r += u"</tr>";
  for (const auto& classe : D.Classes) {
    r += u"<tr><td>" + webserver::HtmlEchappe(classe.Nom) + u"</td>";
    for (size_t k = 0; k < D.Periodes.size(); ++k)
      cellule(k, k < classe.Periodes.size() && classe.Periodes[k] ? u"x" : u"&nbsp;");
    r += u"</tr>";
  }
  r += u"</table>";
  return r;
}

}  // namespace

void TTraitementRequeteTest::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  AReponse.NonCachableEtendu();
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  if (MotAccesAccorde(Appeler(FEntrees->MotAccesPageTest), AClient.GetArgument(u"Admin"))) {
    AReponse.Corps = u"<html><body>Dernière réponse faite au client : <br>" + FDerniereReponse + u"</body></html>";
    return;
  }
  FDerniereReponse =
      u"<u>Information sur votre navigateur</u> :<br><br><script>document.writeln (navigator.userAgent)</script>"
      u"<br><br><u>Date du ServeurHTTP</u> :<br><br>" +
      DateHeure(platform::HorlogeCourante().Maintenant()) + u"<br><br>" +
      Nombre(Appeler(FEntrees->NombreSaisiesEnAttente)) + u"<br><br>";
  if (AClient.GetArgument(u"detail") == u"1") FDerniereReponse += Detail(Appeler(FEntrees->DetailNotation));
  AReponse.Corps = u"<html><body>" + FDerniereReponse + u"</body></html>";
}

// ---- black list

TTraitementRequeteBlacklistEnCours::TTraitementRequeteBlacklistEnCours(std::shared_ptr<const TypeContexteEntrees> C)
    : TTraitementRequeteEntree(std::move(C)) {
  SetPlagesAdresses(u"127.0.0.1");
}

bool TTraitementRequeteBlacklistEnCours::Verifier(TKxConnexionHttp& AClient, TReponseHttp& AReponse) {
  if (!TTraitementRequeteHttp::Verifier(AClient, AReponse)) return false;
  // A proxy on this machine relays others: whatever its X-Forwarded-For
  // says, such a request is not the machine's own.
  if (AClient.GetPeerAddr() == u"127.0.0.1" && AClient.XForwardedFor().empty()) return true;
  AReponse.Forbidden();
  return false;
}

void TTraitementRequeteBlacklistEnCours::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  AReponse.NonCachableEtendu();
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  if (auto* liste = BlackList(AClient)) AReponse.Corps = liste->ComposerPageBlackListEnCours();
}

// ---- routes

void LierEntrees(webserver::TAiguilleurHttp& A, TypeContexteEntrees AContexte) {
  using webserver::TypeGenreRequeteHttp;
  const auto get = TypeGenreRequeteHttp::GRH_Get;
  const auto post = TypeGenreRequeteHttp::GRH_Post;
  const auto c = std::make_shared<const TypeContexteEntrees>(std::move(AContexte));
  A.Lier(post, u"/appelGadget", std::make_shared<TTraitementRequeteAppelGadget>(c));
  A.Lier(post, u"/appelInitCAS", std::make_shared<TTraitementRequeteInitCAS>(c));
  A.Lier(post, u"/appelProxyCAS", std::make_shared<TTraitementRequeteProxyCAS>(c));
  A.Lier(get, u"/espaceent", std::make_shared<TTraitementRequeteEspaceEnt>(c));
  A.Lier(get, u"/connexionent", std::make_shared<TTraitementRequeteConnexionEnt>(c));
  A.Lier(get, u"/Test.html", std::make_shared<TTraitementRequeteTest>(c));
  A.Lier(get, u"/BlacklistEnCours.html", std::make_shared<TTraitementRequeteBlacklistEnCours>(c));
  A.Filtrer(std::make_unique<TFiltreRequeteInstallGadget>(), std::make_shared<TTraitementRequeteInstallGadget>(c));
  A.Filtrer(std::make_unique<TFiltreRequeteInstallClientRiche>(c->NomInstalleur),
            std::make_shared<TTraitementRequeteInstallClientRiche>(c));
  A.Filtrer(std::make_unique<TFiltreRequeteFichierCalendrier>(), std::make_shared<TTraitementRequeteFichierCalendrier>(c));
}

}  // namespace web::protocol
