#include "web/session/GestionnaireCAS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "business/people/EnveloppesServices.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqEntreprise.h"
#include "business/people/VlqMaitreDeStage.h"
#include "core/Chaines.h"
#include "core/CryptageInternet.h"
#include "core/DictionnaireExtensions.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/TypeVersion.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Personne.h"
#include "platform/Collation.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/session/JetonsConnexionENT.h"
#include "web/protocol/GenreEspace.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/PublicationServeurHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/XmlDonnees.h"

namespace web::session {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using web::pages::TypeLiaisonXml;
using model::queries::TBaseXiVlq;
using web::protocol::TXmlDonneesProduit;
using webserver::TNoeudXml;
using webserver::TXmlDonnees;
using X = web::protocol::TXmlDonneesProduit;

namespace {

constexpr char16_t kGenreFederation[] = u"[Federation Identite]";
constexpr char16_t kGenreInitialisation[] = u"[Initialisation Vizuzodovu]";
constexpr char16_t kGenreJeton[] = u"[Demande Jeton]";
constexpr char16_t kGenreInconnu[] = u"[Inconnu]";

// The activity journal: an HTML page whose body is a script, one call a line.
class TJournalEvenementsCAS final : public webserver::TJournalHttpHtml {
 public:
  TJournalEvenementsCAS()
      : TJournalHttpHtml(u"EvenementCAS", u"SSO\\Evenements\\.log", u"", u"", 0, false, u"") {}

 protected:
  std::string Debut() const override { return platform::U8(ComposerDebutPageLog(true)) + "<SCRIPT>\r\n"; }
  // The line is made whole by the manager: its arguments are script strings
  // whose quotes, markup and control characters are escaped already.
  std::string Ligne(std::string_view, std::string_view ATexte) const override { return std::string(ATexte) + "\r\n"; }
  std::string Fin() const override { return "</SCRIPT></BODY></HTML>\r\n"; }
};

// The federation journal: the "Erreur" elements as the XML layer writes them.
class TJournalFederationCAS final : public webserver::TJournalHttpXml {
 public:
  TJournalFederationCAS() : TJournalHttpXml(u"FederationIdentite_CAS", u"SSO\\.xml", u"Trace_FI_CAS", u"", 0, false, u"CAS_FI_") {}

 protected:
  std::string Ligne(std::string_view, std::string_view ATexte) const override {
    return webserver::EchapperJournal(ATexte) + "\n";
  }
};

core::TRef<web::protocol::IGestionParametresENT> Parametres() { return web::protocol::ObtenirGestionParametresENT(); }

bool CASActif() {
  const auto p = Parametres();
  return p && p->GetActivationCAS();
}

bool CryptageActif() {
  const auto p = Parametres();
  return p && !p->GetDesactivationCryptageCAS();
}

// The password's clear text, for the call only.
class TMotDePasseCAS {
 public:
  TMotDePasseCAS() {
    if (const auto p = Parametres()) FTexte = core::MotDePasseCrypteVersChaine(p->GetMotDePasseCAS());
  }
  ~TMotDePasseCAS() {
    volatile char16_t* c = FTexte.data();
    for (size_t i = 0; i < FTexte.size(); ++i) c[i] = 0;
  }
  TMotDePasseCAS(const TMotDePasseCAS&) = delete;
  TMotDePasseCAS& operator=(const TMotDePasseCAS&) = delete;
  StringView Texte() const { return FTexte; }

 private:
  String FTexte;
};

// Equal texts, in a time that does not depend on where they differ.
bool EgauxEnTempsConstant(StringView A, StringView B) {
  const size_t n = std::max(A.size(), B.size());
  unsigned difference = A.size() == B.size() ? 0u : 1u;
  for (size_t i = 0; i < n; ++i) {
    const char16_t a = i < A.size() ? A[i] : 0;
    const char16_t b = i < B.size() ? B[i] : 0;
    difference |= static_cast<unsigned>(a ^ b);
  }
  return difference == 0;
}

// The relay's messages come outside any page's call: the served base, none
// before the base is loaded.
TBaseXiVlq* Base() {
  try {
    return &web::pages::BaseServie();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

bool EspacePublie(Integer AGenre) {
  if (AGenre < 0 || AGenre > static_cast<Integer>(webserver::TypeGenreEspace::Espace_Etablissement)) return false;
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  return gestion && gestion->EspacePublie(static_cast<webserver::TypeGenreEspace>(AGenre));
}

// The space as the journal names it, after a space: the language module's
// word, else the built-in one, so that a line names it with no module.
String LibelleDEspace(Integer AGenre) {
  using G = webserver::TypeGenreEspace;
  if (AGenre < 0 || AGenre > static_cast<Integer>(G::Espace_Etablissement)) return {};
  const auto genre = static_cast<G>(AGenre);
  String libelle = web::protocol::LibelleEspace(genre, false);
  if (libelle.find_first_not_of(u' ') != String::npos) return libelle;
  switch (genre) {
    case G::Espace_Professeur: return u" Professeurs";
    case G::Espace_Parent: return u" Parents";
    case G::Espace_Eleve: return u" \u00C9l\u00E8ves";
    case G::Espace_Entreprise: return u" Entreprises";
    case G::Espace_Academie: return u" Acad\u00E9mie";
    case G::Espace_Etablissement: return u" Vie scolaire";
    default: return {};
  }
}

String Couper(const String& ATexte, size_t ATaille) { return ATexte.substr(0, ATaille); }

String Clair(const core::TypeLoginCrypte& ALogin) { return core::LoginCrypteVersChaine(ALogin); }

// An argument of the script line: quoted, its quotes, backslashes, markup
// and control characters escaped.
String ArgumentScript(StringView ATexte) {
  String r = u"\"";
  for (const char16_t c : ATexte) {
    if (c == u'"' || c == u'\\') {
      r += u'\\';
      r += c;
    } else if (c < 0x20 || c == u'<' || c == u'>' || c == u'&') {
      char hexa[8];
      std::snprintf(hexa, sizeof hexa, "\\x%02X", static_cast<unsigned>(c));
      r += platform::U16(hexa);
    } else {
      r += c;
    }
  }
  return r + u"\"";
}

// "hh:nn:ss" of the injected clock.
String HeureDuJour() {
  const double t = platform::HorlogeCourante().Maintenant();
  const int secondes = std::clamp(static_cast<int>(std::lround((t - std::floor(t)) * 86400.0)), 0, 86399);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", secondes / 3600, secondes / 60 % 60, secondes % 60);
  return platform::U16(texte);
}

String ReponseXml(const webserver::TDocumentXml& ADocument) { return TXmlDonnees::Str(ADocument); }

// ---- the spaces a relay may ask for

using LoginCrypte = core::TypeLoginCrypte;

// What a federation reads and writes of one kind of user.
struct TEspaceCAS {
  Integer Genre;
  TypeUtilisateurInternet Utilisateur;
  TypeLiaisonXml Liaison;
  // The user whose CAS login it is, 0 when none.
  Cardinal (*ParLoginCAS)(TBaseXiVlq&, const LoginCrypte&);
  core::TCardinalDynArray (*ParNom)(TBaseXiVlq&, const TypeTicketCAS&);
  core::TCardinalDynArray (*ParNomAllege)(TBaseXiVlq&, const TypeTicketCAS&);
  String (*CodePostal)(TBaseXiVlq&, Cardinal);
  LoginCrypte (*Login)(TBaseXiVlq&, Cardinal);
  bool (*SansLoginCAS)(TBaseXiVlq&, Cardinal);
  bool (*EnregistrerLoginCAS)(Cardinal, const LoginCrypte&);
  String (*Nom)(TBaseXiVlq&, Cardinal);
};

// The row, null when the table or the row is missing.
template <class T>
auto Ligne(T* ATable, Cardinal ANumero) -> decltype(ATable->Lire(ANumero)) {
  return ATable && ANumero && ATable->Existe(ANumero) ? ATable->Lire(ANumero) : nullptr;
}

bool SansLoginCASDAuthentifiant(TBaseXiVlq& B, Cardinal AAuthentifiant) {
  return !B.RequetesAuthentifiant() || !B.RequetesAuthentifiant()->LoginCASExisteEtNEstPasVide(AAuthentifiant);
}

core::TCardinalDynArray Aucun() { return {}; }

const std::vector<TEspaceCAS>& EspacesCAS() {
  using U = TypeUtilisateurInternet;
  using B = TBaseXiVlq;
  using T = TypeTicketCAS;
  static const std::vector<TEspaceCAS> espaces = {
      {1, U::UProfesseur, TypeLiaisonXml::Professeur,
       [](B& b, const LoginCrypte& l) -> Cardinal {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->NumeroProfesseurDeLoginCAS(l) : 0;
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosProfesseurDeNomEtPrenom(Couper(t.Nom, 30), Couper(t.Prenom, 16))
                                     : Aucun();
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosProfesseurDeNomEtPrenomAllege(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, Cardinal n) { return b.RequetesPersonne() ? b.RequetesPersonne()->InfosAdresseProfesseur(n).CodePostal : String(); },
       [](B& b, Cardinal n) {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->GetLoginDeProfesseurNumero(n) : LoginCrypte{};
       },
       [](B& b, Cardinal n) {
         const auto* p = Ligne(b.XiProfesseur(), n);
         return SansLoginCASDAuthentifiant(b, p ? p->NumeroAuthentifiantCAS : 0);
       },
       &business::people::ModifierLoginCASProfesseur,
       [](B& b, Cardinal n) {
         const auto* p = Ligne(b.XiProfesseur(), n);
         return p ? p->Nom.VersChaine() + u" " + p->Prenom.VersChaine() : String();
       }},
      {2, U::UResponsable, TypeLiaisonXml::Responsable,
       [](B& b, const LoginCrypte& l) -> Cardinal {
         Cardinal trouve = 0;
         if (b.RequetesAuthentifiant())
           b.RequetesAuthentifiant()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
               model::shared::TypeGenreAuthentifiant::GAut_CAS, l, 0, trouve);
         return trouve;
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosResponsableDeNomEtPrenom(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosResponsableDeNomEtPrenomAllege(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, Cardinal n) { return b.RequetesPersonne() ? b.RequetesPersonne()->InfosAdresseResponsable(n).CodePostal : String(); },
       [](B& b, Cardinal n) {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->GetLoginDeResponsable(n) : LoginCrypte{};
       },
       [](B& b, Cardinal n) {
         const auto* r = Ligne(b.XiResponsable(), n);
         return SansLoginCASDAuthentifiant(b, r ? r->NumeroAuthentifiantCAS : 0);
       },
       &business::people::ModifierLoginCASResponsable,
       [](B& b, Cardinal n) {
         const auto* r = Ligne(b.XiResponsable(), n);
         return r ? r->Nom + u" " + r->Prenoms : String();
       }},
      {3, U::UEleve, TypeLiaisonXml::Eleve,
       [](B& b, const LoginCrypte& l) -> Cardinal {
         return b.XiEleve() ? b.XiEleve()->NumeroArticleDeLoginCAS(l) : 0;
       },
       [](B& b, const T& t) {
         core::TCardinalDynArray r;
         if (!b.XiEleve()) return r;
         const Cardinal n = b.XiEleve()->NumeroArticleDeNomPrenomEtInfoNaissance(t.Nom, t.Prenom, t.DateNaissance);
         if (n) r.push_back(n);
         return r;
       },
       [](B& b, const T& t) {
         return b.XiEleve() ? b.XiEleve()->NumerosArticleDeNomPrenomEtInfoNaissanceAllege(t.Nom, t.Prenom, t.DateNaissance)
                            : Aucun();
       },
       [](B& b, Cardinal n) {
         const auto* e = Ligne(b.XiEleve(), n);
         return e ? e->CodePostal : String();
       },
       [](B& b, Cardinal n) {
         const auto* e = Ligne(b.XiEleve(), n);
         return e ? e->Login : LoginCrypte{};
       },
       [](B& b, Cardinal n) {
         const auto* e = Ligne(b.XiEleve(), n);
         return !e || Clair(e->LoginCAS).empty();
       },
       &business::people::ModifierLoginCASEleve,
       [](B& b, Cardinal n) {
         const auto* e = Ligne(b.XiEleve(), n);
         return e ? e->Nom + u" " + e->Prenom : String();
       }},
      {4, U::UMaitreDeStage, TypeLiaisonXml::MaitreDeStage,
       [](B& b, const LoginCrypte& l) -> Cardinal {
         if (!b.XiMaitreDeStage()) return 0;
         const auto numeros = b.XiMaitreDeStage()->NumerosArticlesDeLoginCAS(l);
         return numeros.size() == 1 ? numeros[0] : 0;
       },
       [](B& b, const T& t) {
         return b.XiMaitreDeStage() ? b.XiMaitreDeStage()->NumerosArticlesDeNomEtPrenom(Couper(t.Nom, 25), Couper(t.Prenom, 25))
                                    : Aucun();
       },
       [](B& b, const T& t) {
         return b.XiMaitreDeStage() ? b.XiMaitreDeStage()->NumerosArticlesDeNomEtPrenomAllege(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, Cardinal n) {
         const auto* m = Ligne(b.XiMaitreDeStage(), n);
         return m ? business::people::TChaineEntreprise::StrCodePostal(m->NumeroEntreprise) : String();
       },
       [](B& b, Cardinal n) {
         const auto* m = Ligne(b.XiMaitreDeStage(), n);
         return m ? m->Login : LoginCrypte{};
       },
       [](B& b, Cardinal n) {
         const auto* m = Ligne(b.XiMaitreDeStage(), n);
         return !m || Clair(m->LoginCAS).empty();
       },
       &business::people::ModifierLoginCASMaitreDeStage,
       [](B& b, Cardinal n) {
         const auto* m = Ligne(b.XiMaitreDeStage(), n);
         return m ? m->Nom + u" " + m->Prenoms : String();
       }},
      {5, U::UInspecteur, TypeLiaisonXml::InspecteurPedagogique,
       [](B& b, const LoginCrypte& l) -> Cardinal {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->NumeroInspecteurDeLoginCAS(l) : 0;
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosInspecteursDeNomEtPrenom(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosInspecteursDeNomEtPrenomAllege(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, Cardinal n) { return b.RequetesPersonne() ? b.RequetesPersonne()->InfosAdresseInspecteur(n).CodePostal : String(); },
       [](B& b, Cardinal n) {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->GetLoginDInspecteur(n) : LoginCrypte{};
       },
       [](B& b, Cardinal n) {
         const auto* i = Ligne(b.XiInspecteurPedagogique(), n);
         return SansLoginCASDAuthentifiant(b, i ? i->NumeroAuthentifiantCAS : 0);
       },
       &business::people::ModifierLoginCASInspecteur,
       [](B& b, Cardinal n) {
         const auto* i = Ligne(b.XiInspecteurPedagogique(), n);
         return i ? i->Nom + u" " + i->Prenom : String();
       }},
      {13, U::UPersonnel, TypeLiaisonXml::Personnel,
       [](B& b, const LoginCrypte& l) -> Cardinal {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->NumeroPersonnelDeLoginCAS(l) : 0;
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosPersonnelsDeNomEtPrenom(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, const T& t) {
         return b.RequetesPersonne() ? b.RequetesPersonne()->NumerosPersonnelsDeNomEtPrenomAllege(t.Nom, t.Prenom) : Aucun();
       },
       [](B& b, Cardinal n) { return b.RequetesPersonne() ? b.RequetesPersonne()->InfosAdressePersonnel(n).CodePostal : String(); },
       [](B& b, Cardinal n) {
         return b.RequetesAuthentifiant() ? b.RequetesAuthentifiant()->GetLoginDePersonnel(n) : LoginCrypte{};
       },
       [](B& b, Cardinal n) {
         const auto* p = Ligne(b.XiPersonnel(), n);
         return SansLoginCASDAuthentifiant(b, p ? p->NumeroAuthentifiantCAS : 0);
       },
       &business::people::ModifierLoginCASPersonnel,
       [](B& b, Cardinal n) {
         const auto* p = Ligne(b.XiPersonnel(), n);
         return p ? p->Nom + u" " + p->Prenom : String();
       }},
  };
  return espaces;
}

const TEspaceCAS* EspaceCAS(Integer AGenre) {
  for (const TEspaceCAS& e : EspacesCAS())
    if (e.Genre == AGenre) return &e;
  return nullptr;
}

String Trim(StringView ATexte) {
  String t(ATexte);
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(t);
  return t;
}

TypeTicketCAS LireTicketCAS(TNoeudXml ARacine) {
  TypeTicketCAS t;
  t.Nom = TXmlDonnees::GetNoeudTexte(ARacine, u"nom");
  t.Prenom = TXmlDonnees::GetNoeudTexte(ARacine, u"prenom");
  t.User = TXmlDonnees::GetNoeudTexte(ARacine, u"user");
  t.Login = core::ChaineVersLoginCrypte(platform::EnMajuscules(Trim(TXmlDonnees::GetNoeudTexte(ARacine, u"login"))));
  t.CodePostal = TXmlDonnees::GetNoeudTexte(ARacine, u"codePostal");
  core::TDateTime date = 0;
  if (X::GetDateTime(date, ARacine, u"dateNaissance", true)) X::GetDateTime(date, ARacine, u"dateNaissance", false);
  t.DateNaissance = date > 0 ? std::floor(date) : 0;
  const TNoeudXml classes = X::GetCategorie(ARacine, u"Classes");
  if (!classes.EstNul())
    for (const TNoeudXml& c : classes.Enfants(u"Classe")) {
      String libelle;
      X::GetLibelle(libelle, c);
      t.Classes.push_back(libelle);
    }
  return t;
}

Integer VerifierTicketCAS(const TypeTicketCAS& ATicket, Integer AGenre, bool& ADateManquante) {
  if (ATicket.Nom.empty()) return CodeCAS::NomObligatoire;
  if (ATicket.Prenom.empty()) return CodeCAS::PrenomObligatoire;
  if (AGenre == 3 && ATicket.DateNaissance == 0) {
    ADateManquante = true;
    return CodeCAS::DateNaissanceObligatoire;
  }
  return CodeCAS::Aucune;
}

TNoeudXml CategorieEspace(TNoeudXml ARacine, Integer AGenre) { return X::CreerCategorie(ARacine, u"Espace", AGenre, -1); }

void CodeErreur(TNoeudXml APere, Integer ACode) { X::CreerCategorie(APere, u"CodeErreur", ACode, -1); }

}  // namespace

String TexteErreurCAS(Integer ACode) {
  switch (ACode) {
    case 0: return u"R\u00E9sultat OK";
    case 1: return u"Erreur de configuration : Cette adresse IP n'est pas autoris\u00E9e \u00E0 interroger ce service.";
    case 2:
      return u"R\u00E9sultat de f\u00E9d\u00E9ration d'identit\u00E9 : aucun utilisateur a \u00E9t\u00E9 trouv\u00E9 pour les "
             u"informations transmises.";
    case 3:
      return u"R\u00E9sultat de f\u00E9d\u00E9ration d'identit\u00E9 : plusieurs utilisateurs ont \u00E9t\u00E9 trouv\u00E9 "
             u"pour les informations transmises.";
    case 4: return u"Erreur de f\u00E9d\u00E9ration d'identit\u00E9 : le champ nom du ticketCAS est obligatoire.";
    case 5: return u"Erreur de f\u00E9d\u00E9ration d'identit\u00E9 : le champ pr\u00E9nom du ticketCAS est obligatoire.";
    case 6: return u"Erreur de f\u00E9d\u00E9ration d'identit\u00E9 : l'espace demand\u00E9 n'est pas d\u00E9fini.";
    case 7: return u"Erreur de configuration : le service n'est pas activ\u00E9.";
    case 8: return u"Erreur de f\u00E9d\u00E9ration d'identit\u00E9 : l'espace demand\u00E9 n'est pas publi\u00E9.";
    case 9:
      return u"Erreur de f\u00E9d\u00E9ration d'identit\u00E9 : le champ date de naissance du ticketCAS est obligatoire.";
    case 10: return u"Erreur de version : la version de Vizuzodovu n'est pas \u00E0 jour.";
    case 11: return u"Erreur de validation du ticketCAS.";
    case 12: return u"Erreur de communication : echec d'encryption.";
    case 13: return u"Erreur de requete : aucun \u00E9tablissement renseign\u00E9.";
    case 15: return u"Erreur le Jeton n'a pas \u00E9t\u00E9 cr\u00E9e";
    default: return u"Erreur indefini.";
  }
}

// One federation message: the ticket, the answer it builds and the journal
// it writes its failures to.
class TGestionnaireCAS::TFederation {
 public:
  TFederation(TypeTicketCAS ATicket, TNoeudXml ARacine, webserver::TJournalHttp& AJournal)
      : FTicket(std::move(ATicket)), FRacine(ARacine), FJournal(AJournal) {}

  // 0 one user, 2 none, 3 several, 6 a kind that is no space of users.
  Integer Rechercher(Integer AGenre) {
    const TEspaceCAS* espace = EspaceCAS(AGenre);
    if (!espace) return CodeCAS::EspaceNonDefini;
    TBaseXiVlq* base = Base();
    const TNoeudXml noeud = CategorieEspace(FRacine, AGenre);
    if (!base) {
      CodeErreur(noeud, CodeCAS::AucunUtilisateur);
      Tracer(CodeCAS::AucunUtilisateur, AGenre);
      return CodeCAS::AucunUtilisateur;
    }
    // An empty login is nobody's CAS login.
    if (!Clair(FTicket.Login).empty())
      if (const Cardinal n = espace->ParLoginCAS(*base, FTicket.Login)) {
        CodeErreur(noeud, CodeCAS::Aucune);
        Utilisateur(*espace, *base, noeud, n);
        return CodeCAS::Aucune;
      }
    core::TCardinalDynArray candidats = espace->ParNom(*base, FTicket);
    if (candidats.empty()) candidats = espace->ParNomAllege(*base, FTicket);
    Integer resultat;
    Cardinal trouve = 0;
    if (candidats.empty()) {
      resultat = CodeCAS::AucunUtilisateur;
      CodeErreur(noeud, resultat);
    } else if (candidats.size() == 1) {
      resultat = CodeCAS::Aucune;
      trouve = candidats[0];
      CodeErreur(noeud, resultat);
      Utilisateur(*espace, *base, noeud, trouve);
    } else {
      std::vector<Cardinal> gardes;
      if (FTicket.CodePostal.empty()) {
        gardes.assign(candidats.begin(), candidats.end());
      } else {
        const String code = Couper(FTicket.CodePostal, 10);
        for (const Cardinal n : candidats)
          if (Couper(espace->CodePostal(*base, n), 10) == code) gardes.push_back(n);
      }
      for (const Cardinal n : gardes) Utilisateur(*espace, *base, noeud, n);
      resultat = gardes.empty() ? CodeCAS::AucunUtilisateur
                                : gardes.size() == 1 ? CodeCAS::Aucune : CodeCAS::PlusieursUtilisateurs;
      if (gardes.size() == 1) trouve = gardes[0];
      CodeErreur(noeud, resultat);
    }
    bool echecEnregistrement = false;
    if (resultat == CodeCAS::Aucune && !Clair(FTicket.Login).empty() && espace->SansLoginCAS(*base, trouve))
      echecEnregistrement = !espace->EnregistrerLoginCAS(trouve, FTicket.Login);
    if (resultat != CodeCAS::Aucune || echecEnregistrement) Tracer(resultat, AGenre);
    return resultat;
  }

 private:
  void Utilisateur(const TEspaceCAS& AEspace, TBaseXiVlq& ABase, TNoeudXml AEspaceNoeud, Cardinal ANumero) {
    const TNoeudXml user = X::CreerNoeud(web::pages::LiaisonXml(AEspace.Liaison), AEspaceNoeud, u"User", ANumero);
    TXmlDonnees::CreerElementEnfant(user, u"Identifiant", Clair(AEspace.Login(ABase, ANumero)));
  }

  void Tracer(Integer AResultat, Integer AGenre) {
    if (!FJournal.GetActif()) return;
    auto document = TXmlDonnees::Creer();
    const TNoeudXml racine = TXmlDonnees::CreerRacine(*document, u"Trace_FI_CAS");
    const StringView libelle = AResultat == CodeCAS::AucunUtilisateur ? StringView(u"Aucun utilisateur trouv\u00E9")
                               : AResultat == CodeCAS::PlusieursUtilisateurs
                                   ? StringView(u"Plusieurs utilisateurs trouv\u00E9")
                                   : StringView(u"L'identifiantCAS n'as pas \u00E9t\u00E9 enregistr\u00E9");
    const TNoeudXml erreur = X::CreerCategorie(racine, u"Erreur", AResultat, 0, libelle);
    X::CreerDateTime(erreur, u"Date", platform::HorlogeCourante().Maintenant(), true);
    const TNoeudXml espace = CategorieEspace(erreur, AGenre);
    X::CreerString(espace, u"Nom", FTicket.Nom);
    X::CreerString(espace, u"Prenom", FTicket.Prenom);
    X::CreerString(espace, u"Login", Clair(FTicket.Login));
    X::CreerDateTime(espace, u"DateNaissance", FTicket.DateNaissance, false);
    X::CreerString(espace, u"CodePostal", FTicket.CodePostal);
    X::CreerString(espace, u"User", FTicket.User);
    if (AGenre == 3) X::CreerString(espace, u"Classes", core::TMethodesChaine::Join(u",", FTicket.Classes));
    FJournal.EcrireUtf8(erreur.EnTexteUtf8());
  }

  TypeTicketCAS FTicket;
  TNoeudXml FRacine;
  webserver::TJournalHttp& FJournal;
};

TGestionnaireCAS::TGestionnaireCAS(std::function<String()> AVersion, TypeJetonsCAS AJetons)
    : core::TObjetInterfacable(true),
      FVersion(std::move(AVersion)),
      FJetons(std::move(AJetons)),
      FTraceActivite(std::make_unique<TJournalEvenementsCAS>()),
      FTraceFederationIdentite(std::make_unique<TJournalFederationCAS>()) {
  const auto p = Parametres();
  const bool actif = p && p->GetActivationCAS() && p->GetActivationLogCAS();
  FTraceActivite->SetActif(actif);
  FTraceFederationIdentite->SetActif(actif);
}

TGestionnaireCAS::~TGestionnaireCAS() = default;

bool TGestionnaireCAS::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<web::protocol::IGestionnaireCAS>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

webserver::IAdministrationJournal* TGestionnaireCAS::GetTraceActivite() { return FTraceActivite.get(); }
webserver::IAdministrationJournal* TGestionnaireCAS::GetTraceFederationIdentite() { return FTraceFederationIdentite.get(); }

void TGestionnaireCAS::TracerEvenementCAS(StringView AAdresse, StringView AGenre, StringView AMessage,
                                          StringView AForwardedFor) {
  if (!FTraceActivite->GetActif() || !CASActif()) return;
  String ligne = u"AjouterEvenement (";
  const String heure = HeureDuJour();
  const StringView arguments[] = {heure, AAdresse, u"POST", AGenre, u"200", u"", u"", u"", AMessage, AForwardedFor};
  for (size_t i = 0; i < std::size(arguments); ++i) {
    if (i) ligne += u", ";
    ligne += ArgumentScript(arguments[i]);
  }
  FTraceActivite->Ecrire(ligne + u");");
}

String TGestionnaireCAS::ReponseErreur(Integer ACode, StringView AGenre, StringView AAdresse, StringView AForwardedFor) {
  auto document = TXmlDonnees::Creer();
  CodeErreur(TXmlDonnees::CreerRacine(*document, u"Racine"), ACode);
  TracerEvenementCAS(AAdresse, AGenre, TexteErreurCAS(ACode), AForwardedFor);
  return ReponseXml(*document);
}

String TGestionnaireCAS::ReponseVide(StringView) { return {}; }

String TGestionnaireCAS::ReponseAdresseNonAutorisee(StringView AAdresse) {
  return ReponseErreur(CodeCAS::AdresseNonAutorisee, kGenreInitialisation, AAdresse, u"");
}

String TGestionnaireCAS::ReponseServiceDesactive(StringView AAdresse) {
  return ReponseErreur(CodeCAS::ServiceDesactive, kGenreInitialisation, AAdresse, u"");
}

String TGestionnaireCAS::ReponseEchecCryptage(StringView AAdresse, StringView AForwardedFor) {
  return ReponseErreur(CodeCAS::EchecCryptage, kGenreInconnu, AAdresse, AForwardedFor);
}

bool TGestionnaireCAS::AccesParProxyCASAutorise(const webserver::TKxConnexionHttp& AConnexion, bool ADemande) {
  if (!ADemande) return false;
  const webserver::TBlackListServeurHttp* liste = AConnexion.Serveur().FBlackList;
  if (!liste) liste = webserver::TVlqHttpBlackListServeurHttp::Instance();
  return liste && liste->EstUneAdresseProxyCasAutorisee(AConnexion);
}

String TGestionnaireCAS::TraiterRequeteProxyCAS(StringView AMessage, StringView AAdresse, StringView AForwardedFor) {
  const String version = FVersion ? FVersion() : String();
  const bool cryptage = CryptageActif();
  const TMotDePasseCAS motDePasse;
  const String clair = cryptage ? core::TCryptageInternet::FluxDecrypteStringUtf8(AMessage, motDePasse.Texte())
                                : String(AMessage);
  if (clair.empty()) return ReponseEchecCryptage(AAdresse, AForwardedFor);
  // Not XML: raises here, before anything changes.
  const auto document = TXmlDonnees::Creer(clair);
  const TNoeudXml racine = TXmlDonnees::GetRacine(*document);
  if (racine.EstNul()) return {};
  const String nom = racine.Nom();
  if (nom == u"CAS_FederationIdentites") {
    const String reponse = Federation(racine, AAdresse, AForwardedFor);
    return version + u"#" +
           (cryptage ? core::TCryptageInternet::FluxCrypteStringUtf8(reponse, motDePasse.Texte()) : reponse);
  }
  if (nom == u"CAS_Frame") {
    const String reponse = DemandeJeton(racine, AAdresse, AForwardedFor);
    return cryptage ? core::TCryptageInternet::FluxCrypteString(reponse, motDePasse.Texte()) : reponse;
  }
  return {};
}

String TGestionnaireCAS::TraiterRequeteInitCAS(StringView AMessage, StringView AAdresse) {
  // An empty message is a document without root: the empty answer.
  const auto document = TXmlDonnees::Creer(AMessage);
  const TNoeudXml racine = TXmlDonnees::GetRacine(*document);
  if (racine.EstNul() || racine.Nom() != u"CAS_Initialisation") return {};
  return Initialisation(racine, AAdresse);
}

String TGestionnaireCAS::Initialisation(TNoeudXml ARacine, StringView AAdresse) {
  Integer code = CodeCAS::AutreProduit;
  const TNoeudXml version = X::GetCategorie(ARacine, u"version");
  String application;
  X::GetString(application, version, u"nomApplication");
  if (!version.EstNul() && application == kNomProduitRelaisCAS) {
    core::TypeVersion relais;
    relais.NomApplication = application;
    X::GetCardinal(relais.NoVersion, version, u"noVersion");
    X::GetCardinal(relais.NoSousVersion, version, u"noSousVersion");
    X::GetCardinal(relais.NoRelease, version, u"noRelease");
    X::GetCardinal(relais.NoSousRelease, version, u"noSousRelease");
    String test;
    X::GetString(test, ARacine, u"test");
    const TMotDePasseCAS motDePasse;
    String controle = core::TCryptageInternet::FluxDecrypteStringUtf8(test, motDePasse.Texte());
    code = relais.InferieurA(core::TypeVersion(12, 0, 0, 0), 4) ? CodeCAS::MiseAJourObligatoire : CodeCAS::Aucune;
    if (code == CodeCAS::Aucune && !EgauxEnTempsConstant(controle, kTexteControleCAS)) code = CodeCAS::EchecCryptage;
  }
  auto document = TXmlDonnees::Creer();
  const TNoeudXml racine = TXmlDonnees::CreerRacine(*document, u"CAS_InitialisationReponse");
  CodeErreur(racine, code);
  X::CreerCategorie(racine, u"version", 0, 0, FVersion ? FVersion() : String());
  X::CreerBoolean(racine, u"encryption", CryptageActif());
  String etablissement;
  if (TBaseXiVlq* base = Base(); base && base->RequetesEtablissementBase())
    etablissement = base->RequetesEtablissementBase()->NomPrincipal();
  X::CreerString(racine, u"NomEtablissement", etablissement);
  TracerEvenementCAS(AAdresse, kGenreInitialisation, TexteErreurCAS(code), u"");
  return ReponseXml(*document);
}

String TGestionnaireCAS::Federation(TNoeudXml ARacine, StringView AAdresse, StringView AForwardedFor) {
  auto document = TXmlDonnees::Creer();
  const TNoeudXml racine = TXmlDonnees::CreerRacine(*document, u"CAS_FederationIdentitesReponse");
  const TypeTicketCAS ticket = LireTicketCAS(ARacine);
  TFederation federation(ticket, racine, *FTraceFederationIdentite);
  const TNoeudXml espaces = X::GetCategorie(ARacine, u"Espaces");
  // Without "Espaces" no space is defined.
  Integer final = CodeCAS::EspaceNonDefini;
  if (!espaces.EstNul()) {
    Integer verification = CodeCAS::Aucune;
    bool dateManquante = false, plusieurs = false;
    Integer trouves = 0;
    const auto enfants = espaces.Enfants(u"Espace");
    for (const TNoeudXml& e : enfants) {
      if (verification != CodeCAS::Aucune && verification != CodeCAS::DateNaissanceObligatoire) break;
      Integer genre = 0;
      X::GetGenre(genre, e);
      if (!EspacePublie(genre)) {
        CodeErreur(CategorieEspace(racine, genre), CodeCAS::EspaceNonPublie);
        continue;
      }
      verification = VerifierTicketCAS(ticket, genre, dateManquante);
      if (verification != CodeCAS::Aucune) {
        CodeErreur(CategorieEspace(racine, genre), verification);
        continue;
      }
      const Integer r = federation.Rechercher(genre);
      if (r == CodeCAS::Aucune) ++trouves;
      if (r == CodeCAS::PlusieursUtilisateurs) plusieurs = true;
    }
    if (verification == CodeCAS::Aucune ||
        (verification == CodeCAS::DateNaissanceObligatoire && enfants.size() > 1)) {
      final = plusieurs      ? CodeCAS::PlusieursUtilisateurs
              : trouves == 1 ? CodeCAS::Aucune
              : trouves > 1  ? CodeCAS::PlusieursUtilisateurs
              : dateManquante ? CodeCAS::DateNaissanceObligatoire
                              : CodeCAS::AucunUtilisateur;
    } else {
      final = verification;
    }
  }
  CodeErreur(racine, final);
  TracerEvenementCAS(AAdresse, kGenreFederation, TexteErreurCAS(final), AForwardedFor);
  return ReponseXml(*document);
}

String TGestionnaireCAS::DemandeJeton(TNoeudXml ARacine, StringView AAdresse, StringView AForwardedFor) {
  Cardinal genre = 0;
  X::GetCardinal(genre, ARacine, u"espace");
  TypeMarquageXiti marquage = FJetons.Vider ? FJetons.Vider() : TypeMarquageXiti{};
  if (const TNoeudXml xiti = X::GetCategorie(ARacine, u"XITI"); !xiti.EstNul()) {
    const auto entier = [&](StringView ANom, int32_t& AValeur) {
      Cardinal v = 0;
      X::GetCardinal(v, xiti, ANom);
      AValeur = static_cast<int32_t>(v);
    };
    entier(u"ID_COLLECTIVITE", marquage.ID_COLLECTIVITE);
    entier(u"ID_PROJET", marquage.ID_PROJET);
    entier(u"ID_ETAB", marquage.ID_ETAB);
    entier(u"ID_PLATEFORME", marquage.ID_PLATEFORME);
    entier(u"ID_PROFIL", marquage.ID_PROFIL);
    X::GetString(marquage.ID_PERSO, xiti, u"ID_PERSO");
  }
  Cardinal numero = 0;
  TypeUtilisateurInternet utilisateur = TypeUtilisateurInternet::UAucun;
  String nom;
  if (const TEspaceCAS* espace = EspaceCAS(static_cast<Integer>(genre))) {
    X::GetNumeroNoeud(web::pages::LiaisonXml(espace->Liaison), numero, ARacine, u"user");
    utilisateur = espace->Utilisateur;
    if (TBaseXiVlq* base = Base(); base && numero) nom = espace->Nom(*base, numero);
  }
  String texte;
  Cardinal jeton = 0;
  const bool cree = FJetons.Creer && FJetons.Creer(numero, utilisateur, marquage, texte, jeton);
  const String libelle = LibelleDEspace(static_cast<Integer>(genre));
  TracerEvenementCAS(AAdresse, kGenreJeton,
                     cree ? u"Demande Jeton" + libelle + u" - " + nom
                          : TexteErreurCAS(CodeCAS::JetonRefuse) + u" -" + libelle + u" - " + nom,
                     AForwardedFor);
  auto document = TXmlDonnees::Creer();
  const TNoeudXml racine = TXmlDonnees::CreerRacine(*document, u"CAS_FrameReponse");
  TXmlDonnees::CreerElementEnfant(racine, u"Jeton", texte);
  X::CreerCardinal(racine, u"NumeroJeton", cree ? jeton : 0);
  return ReponseXml(*document);
}

}  // namespace web::session
