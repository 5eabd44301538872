#pragma once
// Published files: the files of the web spaces that the router serves by URL,
// each with its declared size and MD5 digest, checked before it is served,
// and the composition of a space page's style-sheet and script part.
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Types.h"
#include "webserver/PublicationServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"

namespace webserver {

class TKxServeurHttp;

class TInfosPublicationFichierServeurHttp {
 public:
  // The name becomes "\" + aNomFichier with "/" turned into "\"; the URL is
  // aUrl (or the name) with "\" turned into "/", in lower case.
  TInfosPublicationFichierServeurHttp(core::StringView aNomFichier, core::StringView aUrl, core::Integer aTaille,
                                      core::StringView aCheckSum);
  virtual ~TInfosPublicationFichierServeurHttp() = default;

  core::String Nom;
  core::String Extension;  // lower case, with the dot
  core::String Url;
  core::Integer Taille = 0;
  core::String CheckSum;

  // The file in the server's folders, nullopt when missing.
  std::optional<std::filesystem::path> Chercher(const TKxServeurHttp& AServeur) const;
  // 0: found, and the digest is empty or equal to the file's MD5 (any case);
  // 1: missing; 2: the digest differs. The digest of a file is cached while
  // its size and modification time stay the same.
  core::Integer VerifierMd5(const TKxServeurHttp& AServeur) const;
  // The same check on bytes already read from AChemin, with the version
  // they were read from: 0 or 2. They are digested unless the cache holds
  // that very version, digested when it could be told from a later write.
  core::Integer VerifierContenu(const std::filesystem::path& AChemin, const platform::InfosFichierHttp& AInfos,
                                std::string_view AContenu) const;
  // The same check on a file as TListeChemins::Ouvrir gives it: 0 or 2. A
  // file left open passes on the digest of its version when the cache holds
  // it; otherwise it is read, its bytes digested and kept in AFichier to be
  // served, and its descriptor let go.
  core::Integer VerifierFichier(TFichierLu& AFichier) const;

 private:
  struct Cache {
    std::filesystem::path Chemin;
    platform::InfosFichierHttp Infos;
    bool Sure = false;  // the version was over a second old when digested
    std::string Md5;
  };
  mutable std::optional<Cache> FCache;
};

class TInfosPublicationFichierEspaces : public TInfosPublicationFichierServeurHttp {
 public:
  TInfosPublicationFichierEspaces(core::StringView aNomFichier, core::StringView aUrl, core::Integer aTaille,
                                  core::StringView aCheckSum, core::Integer aRang, core::StringView aMedia,
                                  core::StringView aProgression, const TypeGenresEspace& aGenresEspace);
  core::Integer Rang = 0;
  core::String Media;
  core::String Progression;
  TypeGenresEspace GenresEspace;

  bool EstUnFichierJsCssDeLEspace(TypeGenreEspace AEspace) const;
};

// Space files in rank order (inserted before the first of greater rank);
// the records are owned by the router.
class TListeFichiersEspaces {
 public:
  void Ajouter(TInfosPublicationFichierEspaces* AInfos);
  size_t Count() const { return FElements.size(); }
  TInfosPublicationFichierEspaces* operator[](size_t i) const { return FElements[i]; }
  auto begin() const { return FElements.begin(); }
  auto end() const { return FElements.end(); }

 private:
  std::vector<TInfosPublicationFichierEspaces*> FElements;
};

class _THttpDeclarationsFichiersEspaces {
 public:
  // The router's space files in rank order.
  static TListeFichiersEspaces FichiersEspaces(TKxServeurHttp& AServeur);
  // Missing and altered record names (with their "\"), joined by ", ", rank order.
  static void GetFichiersAlteres(TKxServeurHttp& AServeur, core::String& AManquants, core::String& AAlteres);
  // The head fragment of a space page; see the .cpp for its layout.
  static core::String ComposeCssEtScriptDEspace(TKxServeurHttp& AServeur, TypeGenreEspace AEspace,
                                                core::StringView AVeuillezPatienter,
                                                core::StringView AChargementSources, core::StringView AParametres);
  // Reads a declaration file (relative to the program folder): root "chemin"
  // elements add folders, "declaration" elements name further files (found
  // through the folder list) whose "fichier" elements declare files. Answers
  // the number of files declared.
  static core::Integer LireDeclarations(TKxServeurHttp& AServeur, core::StringView ANomFichier,
                                        const std::filesystem::path& ADossierProgramme);
};

// Serves a published file once its digest checks out; 404 otherwise (unless
// the server's file filter is off: then the file is looked up by path). The
// file is read once: the bytes digested are the bytes served.
class TTraitementRequeteFichierPublie : public TTraitementRequeteHttp {
 public:
  // The access check, then a declared file (any file with the filter off).
  bool Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) override;
  void ComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre, TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

// Lower-case hexadecimal MD5 of a file; empty when unreadable.
std::string Md5FichierHex(const std::filesystem::path& AFichier);

}  // namespace webserver
