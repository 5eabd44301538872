#include "app/OptionsWrapper.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "app/OptionsApplication.h"
#include "core/BoiteMessage.h"
#include "core/OptionsLibrairies.h"
#include "platform/Fichiers.h"
#include "platform/Parametres.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace app {

namespace fs = std::filesystem;
using core::Int64;
using core::String;
using core::StringView;
using G = TypeGenreOptionLiee;

namespace {

constexpr char16_t kRacine[] = u"Options";
constexpr char16_t kProprietes[] = u"Proprietes";
// Every kind a file may hold; only the first three bind to these records.
constexpr const char16_t* kGenresConnus[] = {u"Integer", u"Cardinal", u"Boolean",  u"Int64", u"Extended",
                                             u"String",  u"Set",      u"TDateTime", u"Blob"};

struct ErreurFichierOptions : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuser(const String& message) { throw ErreurFichierOptions(platform::U8(message)); }

bool LireEntier(StringView t, Int64& v) {
  const std::string s = platform::U8(t);
  if (s.empty() || s.size() > 24) return false;
  errno = 0;
  char* fin = nullptr;
  v = std::strtoll(s.c_str(), &fin, 10);
  return errno == 0 && fin && *fin == '\0';
}

bool LireReel(StringView t) {
  const std::string s = platform::U8(t);
  if (s.empty() || s.size() > 64 || s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* fin = nullptr;
  std::strtod(s.c_str(), &fin);
  return fin && *fin == '\0';
}

String Minuscules(StringView t) {
  String r(t);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return r;
}

// The value of a leaf element, checked against its kind; nullopt for the
// kinds whose value is text.
std::optional<Int64> ValeurElement(const platform::NoeudXml& e, StringView genre) {
  if (genre == u"String" || genre == u"Set" || genre == u"Blob") return std::nullopt;
  const auto val = e.Attribut(u"val");
  const String nom = e.AttributOu(u"nom", u"");
  if (!val) Refuser(u"valeur absente pour " + nom);
  Int64 n = 0;
  if (genre == u"Boolean") {
    if (Minuscules(*val) == u"true") return 1;
    if (Minuscules(*val) == u"false") return 0;
    if (!LireEntier(*val, n)) Refuser(u"'" + *val + u"' n'est pas une valeur bool\u00E9enne");
    return n != 0 ? 1 : 0;
  }
  if (genre == u"Extended" || genre == u"TDateTime") {
    if (!LireReel(*val)) Refuser(u"'" + *val + u"' n'est pas un nombre");
    return std::nullopt;
  }
  if (!LireEntier(*val, n)) Refuser(u"'" + *val + u"' n'est pas un entier");
  if (genre == u"Integer" && (n < INT32_MIN || n > INT32_MAX)) Refuser(u"'" + *val + u"' hors limites");
  // A Cardinal is read as a 64-bit number and kept in 32 bits.
  if (genre == u"Cardinal") n = static_cast<core::Cardinal>(n);
  return n;
}

StringView GenreAttendu(G g) {
  switch (g) {
    case G::Booleen: return u"Boolean";
    case G::Cardinal: return u"Cardinal";
    case G::Entier:
    case G::Enumeration: return u"Integer";
  }
  return u"";
}

String Nombre(Int64 n) { return platform::U16(std::to_string(n)); }

}  // namespace

TOptionsWrapper::TOptionsWrapper(String classe, String nom, std::vector<TypeOptionLiee> options, fs::path repertoire)
    : FNomClasse(std::move(classe)),
      FNomOptions(std::move(nom)),
      FOptions(std::move(options)),
      FRepertoire(std::move(repertoire)) {}

fs::path TOptionsWrapper::FichierSauvegarde() const { return FRepertoire / platform::VersChemin(FNomOptions + u".xml"); }

const TypeOptionLiee* TOptionsWrapper::Chercher(StringView chemin) const {
  for (const auto& o : FOptions)
    if (o.Chemin == chemin) return &o;
  return nullptr;
}

TOptionsWrapper::TypeLecture TOptionsWrapper::FromFile(String& message) {
  const fs::path fichier = FichierSauvegarde();
  std::error_code ec;
  if (!fs::is_regular_file(fichier, ec)) return TypeLecture::Absent;
  const String question = u"Voulez-vous lire le fichier xml (" + FNomClasse +
                          u") d'options alors que le logiciel a \u00E9t\u00E9 compil\u00E9 en mode release\r\n"
                          u"et que le fichier xml ne contient pas forc\u00E9ment les options de production ?";
  if (core::AfficherBoiteMessage(u"", question, core::TGenreMessage::Erreur, core::TBoutonsMessage::OuiNon) !=
      core::TResultatModal::Oui)
    return TypeLecture::Refuse;
  try {
    platform::DocumentXml doc;
    const platform::ResultatXml r = doc.ChargerFichier(fichier);
    if (!r.Ok) Refuser(platform::U16(r.Message));
    if (doc.Racine().Nom() != kRacine) Refuser(u"\u00E9l\u00E9ment racine " + doc.Racine().Nom());
    // Depth first, each value applied as it is read.
    std::function<void(const platform::NoeudXml&, const String&)> lire = [&](const platform::NoeudXml& n,
                                                                             const String& prefixe) {
      for (const auto& e : n.Enfants()) {
        const String genre = e.Nom();
        const String chemin = prefixe + e.AttributOu(u"nom", u"");
        if (genre == kProprietes) {
          lire(e, chemin + u".");
          continue;
        }
        bool connu = false;
        for (const char16_t* g : kGenresConnus) connu = connu || genre == g;
        if (!connu) Refuser(u"Tag de type inconnu : " + genre);
        const std::optional<Int64> v = ValeurElement(e, genre);
        const TypeOptionLiee* o = Chercher(chemin);
        if (!o) continue;  // not an option of this record: ignored
        if (genre != GenreAttendu(o->Genre) || !v) Refuser(chemin + u" : valeur " + genre + u" inattendue");
        if (*v < o->Minimum || *v > o->Maximum) Refuser(chemin + u" : valeur hors limites " + Nombre(*v));
        o->Ecrire(*v);
      }
    };
    lire(doc.Racine(), String());
    return TypeLecture::Lu;
  } catch (const ErreurFichierOptions& e) {
    const auto ailleurs = platform::MettreDeCote(fichier);
    message = u"Fichier d'options " + platform::DepuisChemin(fichier) + u" illisible (" + platform::U16(e.what()) +
              u") : " +
              (ailleurs ? u"mis de c\u00F4t\u00E9 sous " + platform::DepuisChemin(*ailleurs)
                        : String(u"il n'a pas pu \u00EAtre mis de c\u00F4t\u00E9"));
    return TypeLecture::MisDeCote;
  }
}

bool TOptionsWrapper::ToFile() {
  platform::DocumentXml doc;
  const platform::NoeudXml racine = doc.CreerRacine(kRacine);
  for (const auto& o : FOptions) {
    // One "Proprietes" element per level of the path, shared by the options below it.
    platform::NoeudXml parent = racine;
    String reste = o.Chemin;
    for (size_t p; (p = reste.find(u'.')) != String::npos; reste.erase(0, p + 1)) {
      const String niveau = reste.substr(0, p);
      platform::NoeudXml trouve;
      for (const auto& e : parent.Enfants(kProprietes))
        if (e.AttributOu(u"nom", u"") == niveau) trouve = e;
      if (!trouve) {
        trouve = parent.AjouterEnfant(kProprietes);
        trouve.FixerAttribut(u"nom", niveau);
      }
      parent = trouve;
    }
    platform::NoeudXml e = parent.AjouterEnfant(GenreAttendu(o.Genre));
    e.FixerAttribut(u"nom", reste);
    const Int64 v = o.Lire();
    e.FixerAttribut(u"val", o.Genre == G::Booleen ? String(v ? u"-1" : u"0") : Nombre(v));
  }
  std::string erreur;
  return platform::EcrireFichierAtomique(FichierSauvegarde(), doc.EnTexteUtf8(false, true), false, erreur);
}

bool TOptionsWrapper::DeleteFile() {
  std::error_code ec;
  fs::remove(FichierSauvegarde(), ec);
  return !ec;
}

namespace {

TypeOptionLiee OptionLibrairie(const core::DeclOption& d) {
  TypeOptionLiee o;
  o.Chemin = d.FNom;
  o.Description = d.FDescr;
  void* (*champ)(core::TypeOptionsLibrairies&) = d.FChamp;
  auto adresse = [champ] { return champ(core::OptionsLibrairies()); };
  switch (d.FGenre) {
    case core::TypeGenreOption::Booleen:
      o.Lire = [adresse] { return Int64(*static_cast<bool*>(adresse())); };
      o.Ecrire = [adresse](Int64 v) { *static_cast<bool*>(adresse()) = v != 0; };
      break;
    case core::TypeGenreOption::Entier:
      o.Genre = G::Entier;
      o.Minimum = INT32_MIN, o.Maximum = INT32_MAX;
      o.Lire = [adresse] { return Int64(*static_cast<core::Integer*>(adresse())); };
      o.Ecrire = [adresse](Int64 v) { *static_cast<core::Integer*>(adresse()) = static_cast<core::Integer>(v); };
      break;
    case core::TypeGenreOption::Cardinal:
      o.Genre = G::Cardinal;
      o.Maximum = UINT32_MAX;
      o.Lire = [adresse] { return Int64(*static_cast<core::Cardinal*>(adresse())); };
      o.Ecrire = [adresse](Int64 v) { *static_cast<core::Cardinal*>(adresse()) = static_cast<core::Cardinal>(v); };
      break;
    case core::TypeGenreOption::OptionAssert:
      o.Genre = G::Enumeration;
      o.Maximum = 2;
      o.Lire = [adresse] { return Int64(*static_cast<core::TypeOptionAssert*>(adresse())); };
      o.Ecrire = [adresse](Int64 v) {
        *static_cast<core::TypeOptionAssert*>(adresse()) = static_cast<core::TypeOptionAssert>(v);
      };
      break;
  }
  return o;
}

// A Boolean or Integer field of the application options.
template <class T>
TypeOptionLiee OptionApplication(String chemin, String description, T& (*champ)()) {
  TypeOptionLiee o;
  o.Chemin = std::move(chemin);
  o.Description = std::move(description);
  if constexpr (std::is_same_v<T, core::Integer>) {
    o.Genre = G::Entier;
    o.Minimum = INT32_MIN, o.Maximum = INT32_MAX;
  }
  o.Lire = [champ] { return Int64(champ()); };
  o.Ecrire = [champ](Int64 v) { champ() = static_cast<T>(v); };
  return o;
}

#define QUORVEL_OPTION(chemin) +[]() -> decltype((OptionsApplication().chemin)) { return OptionsApplication().chemin; }

}  // namespace

TOptionsWrapper OptionsWrapperLibrairies(const fs::path& repertoire) {
  std::vector<TypeOptionLiee> options;
  for (const auto& d : core::DeclarationsOptions()) options.push_back(OptionLibrairie(d));
  return TOptionsWrapper(u"TOptionsWrapperLibrairies", u"Options Librairies", std::move(options), repertoire);
}

TOptionsWrapper OptionsWrapperVelmare(const fs::path& repertoire) {
  std::vector<TypeOptionLiee> o;
  o.push_back(OptionApplication(u"debug", u"active le mode de debug (acc\u00E8s aux menus + infos d\u00E9taill\u00E9es)",
                                QUORVEL_OPTION(debug)));
  o.push_back(OptionApplication(u"VerificationSynchroRequete.actif",
                                u"active la v\u00E9rification de synchonisation fichier/m\u00E9moire",
                                QUORVEL_OPTION(VerificationSynchroRequete.actif)));
  o.push_back(OptionApplication(u"sauvegardeserveur.changementinterdit",
                                u"interdit l'\u00E9criture des param\u00E8tres de sauvegarde",
                                QUORVEL_OPTION(sauvegardeserveur.changementinterdit)));
  o.push_back(OptionApplication(u"sauvegardeserveur.enminutes", u"fr\u00E9quence sauvegarde en minutes",
                                QUORVEL_OPTION(sauvegardeserveur.enminutes)));
  o.push_back(OptionApplication(u"AdmissionPostBac", u"Active le menu pour l'export vers Admission Post-Bac",
                                QUORVEL_OPTION(AdmissionPostBac)));
  o.push_back(OptionApplication(
      u"IdentDevoirDansCommentaire",
      u"Active l'affichage des Ident et DateCreation dans les commentaires de la liste des devoirs",
      QUORVEL_OPTION(IdentDevoirDansCommentaire)));
  o.push_back(OptionApplication(u"AfficherCoutSMS", u"La colonne affichant le co\u00FBt des SMS est affich\u00E9e",
                                QUORVEL_OPTION(AfficherCoutSMS)));
  o.push_back(OptionApplication(
      u"TestHebergement",
      u"Active l'affichage du menu Fichier > G\u00E9n\u00E9rer un fichier \u00E0 envoyer au serveur h\u00E9berg\u00E9",
      QUORVEL_OPTION(TestHebergement)));
  o.push_back(OptionApplication(u"TaillePaquetPourHebergement",
                                u"Taille en Mo des paquets envoy\u00E9s pour l'h\u00E9bergement",
                                QUORVEL_OPTION(TaillePaquetPourHebergement)));
  o.push_back(OptionApplication(u"ImportGIBII", u"Active le menu pour l'import GIBII", QUORVEL_OPTION(ImportGIBII)));
  return TOptionsWrapper(u"TOptionsWrapperVelmare", u"Options Velmare", std::move(o), repertoire);
}

#undef QUORVEL_OPTION

void ChargerFichiersOptions(const fs::path& repertoire, std::vector<String>& messages) {
  for (auto fabrique : {&OptionsWrapperLibrairies, &OptionsWrapperVelmare}) {
    String m;
    if (fabrique(repertoire).FromFile(m) == TOptionsWrapper::TypeLecture::MisDeCote) messages.push_back(m);
  }
}

}  // namespace app
