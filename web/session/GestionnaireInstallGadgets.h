#pragma once
// The desktop gadget packages: the packages the program declares, the
// template of each loaded on first use, and the archive of a package built
// for one user. The archive is a zip held in memory: "gadget.xml", the
// template's pages, "js/ParametresSysteme.js" (where and for whom the gadget
// fetches its data) and the files the template imports, from the program's
// built-in resources. Nothing is written under the web root.
//
// Templates are bounded: at most 100 packages, 30 pages a template and 100
// imports a template or a page. A list or a template beyond a bound, or one
// that is not XML, is refused (EInstallGadget); a template naming a resource
// the program does not hold builds no package either. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "platform/Xml.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::session {

using webserver::TypeGenreEspace;

enum class TypeHttpGadget : core::Integer {
  HttpGadget_CahierDeTextes_Eleves = 0,
  HttpGadget_InfosDuJour_Eleves = 1,
};

class EInstallGadget : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TObjetAuthorManifeste {
  core::String FName, FLogo, FInfoURL, FInfoText;
};

struct TObjetManifeste {
  core::String FName, FNamespace, FVersion, FCopyright, FDescription, FIcon, FPageHTMLPrincipale;
  TObjetAuthorManifeste FAuthor;
};

struct TObjetPageHTML {
  core::String FNom, FTitre, FMethodeDemarrage, FClasseStyle;
  std::vector<core::String> Import;  // destinations, each once
};

struct TObjetImport {
  core::String FDestination, FSource;
};

// A loaded template.
struct TObjetParametresInstallGadget {
  TObjetManifeste FManifeste;
  std::vector<TObjetPageHTML> HTML;
  std::vector<TObjetImport> Import;  // (source, destination) pairs, each once

  // "gadget.xml" for that user, in US-ASCII with character references.
  std::string GenererFichierManifeste(core::StringView ANomUtilisateur, core::StringView AVersionCourte) const;
  // The page's HTML (APage from 0), in UTF-8.
  std::string GenererPageHTML(size_t APage) const;
};

struct TObjetRequeteInstallGadget {
  core::Cardinal FNumero = 0;  // position from 1
  core::String FFichierAssocie;
  std::unique_ptr<TObjetParametresInstallGadget> FParametres;  // null until loaded
  TypeGenreEspace FEspace = TypeGenreEspace::Espace_Commun;
  TypeHttpGadget FGadget = TypeHttpGadget::HttpGadget_CahierDeTextes_Eleves;
};

// The manifest parts written by class operations, each answering the element it made.
class TXmlDonneesGadgets {
 public:
  TXmlDonneesGadgets() = delete;
  static platform::NoeudXml CreerManifeste_Auteur(platform::NoeudXml APere, core::StringView ANom,
                                                  core::StringView AInfoURL, core::StringView AInfoText,
                                                  core::StringView ALogo);
  static platform::NoeudXml CreerManifeste_Icon(platform::NoeudXml APere, core::StringView ASrc);
  static platform::NoeudXml CreerManifeste_Host(platform::NoeudXml APere, core::StringView ASrc);
};

// What "js/ParametresSysteme.js" is made of; the key codes the three numbers.
struct TypeParametresSystemeGadget {
  core::Cardinal IdentUtilisateur = 0;
  core::String NomUtilisateur;
  core::String Hote;
  core::Integer GenreGadget = 0;
  core::Integer GenreEspace = 0;
};
// Eight lines joined by CR LF, UTF-8 without byte-order mark; every value is
// written as a JavaScript string literal's content.
std::string GenererParametresSysteme(const TypeParametresSystemeGadget& AParametres, core::StringView ACleGadget,
                                     core::StringView AVersionCourte);
// The text escaped for a JavaScript string literal in single or double quotes.
core::String EchapperChaineJavaScript(core::StringView ATexte);
// A host name, an IPv4 address or a bracketed IPv6 address, with an optional
// port: what the gadget may be told to call back.
bool HoteGadgetValide(core::StringView AHote);
// A UTF-8 text with every character outside ASCII as a decimal reference.
std::string EnAsciiAvecReferences(std::string_view AUtf8);

using TLecteurRessourceGadget = std::function<std::optional<std::string_view>(core::StringView ANom)>;
// The short version text of the application (its name and the year of its version).
using TVersionCourteGadget = std::function<core::String()>;

class TGestionnaireInstallGadgets {
 public:
  static constexpr size_t kMaxPaquets = 100, kMaxPages = 30, kMaxImports = 100;

  // No package until DeclarationInstallGadgets. ARessources defaults to the
  // program's built-in resources.
  TGestionnaireInstallGadgets(core::String ACleGadget, TVersionCourteGadget AVersionCourte,
                              TLecteurRessourceGadget ARessources = {});

  // Declares the packages of "ListeFichiersInstallGadgets" and reads
  // "ManifesteDefault". A missing, malformed or oversized list is told in a
  // message box and leaves no package.
  void DeclarationInstallGadgets();

  // The archive of every declared package of that kind for the user (his
  // name, the Ident the script carries, his space kind) and the host the
  // gadget calls back. None when the host is not sound. Raises
  // EInstallGadget when a template is refused or names a missing resource.
  std::optional<std::string> GenererFichierGadget(core::StringView ANomCompletUtilisateur, core::Cardinal AIdentUtilisateur,
                                                  TypeGenreEspace AGenreEspace, core::Integer AGenreGadget,
                                                  core::StringView AHote);
  static core::String NommerFichierInstallGadget(core::Integer AGenreGadget, core::StringView ANomUtilisateur);
  // The version of the last declared package of that kind; "" for none.
  // Raises as GenererFichierGadget when its template is refused.
  core::String GetVersionRecent(core::Integer AGenreGadget);

  size_t CmpRequetes() const { return FRequetes.size(); }
  const TObjetRequeteInstallGadget& Requete(size_t APosition) const { return *FRequetes.at(APosition); }
  const TObjetManifeste& ManifesteParDefaut() const { return FManifesteParDefaut; }
  // The package's template, loaded when not yet.
  const TObjetParametresInstallGadget& Parametres(size_t APosition);
  const core::String& CleGadget() const { return FCleGadget; }

 private:
  std::string_view Ressource(core::StringView ANom) const;
  void ChargerModele(TObjetRequeteInstallGadget& ARequete);

  core::String FCleGadget;
  TVersionCourteGadget FVersionCourte;
  TLecteurRessourceGadget FRessources;
  std::vector<std::unique_ptr<TObjetRequeteInstallGadget>> FRequetes;
  TObjetManifeste FManifesteParDefaut;
};

}  // namespace web::session
