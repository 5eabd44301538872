#include "objectdb/FichiersBase.h"

#include <algorithm>
#include <filesystem>

#include "objectdb/CompresseurZip.h"
#include "objectdb/NetFichier.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace objectdb {

using core::FormaterMessage;
using core::IErreur;
using core::String;
using core::TRef;

namespace {
[[nodiscard]] TRef<core::IResultat> Erreur(const String& AMessage) { return TRef<core::IResultat>(core::NouvelleErreur(AMessage)); }
String Rogner(const String& S) {
  const auto d = S.find_first_not_of(u' ');
  if (d == String::npos) return {};
  return S.substr(d, S.find_last_not_of(u' ') - d + 1);
}
}  // namespace

String MajusculesAscii(String S) {
  for (auto& c : S)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return S;
}

String DossierFichiersBase(const String& ANomBase) {
  const auto f = platform::VersChemin(ANomBase);
  return platform::TPath::Make(platform::DepuisChemin(f.parent_path()), Rogner(platform::DepuisChemin(f.stem())));
}

const std::vector<String>& ExtensionsIgnoreesBase() {
  static const std::vector<String> e = {u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch", u".cfg"};
  return e;
}

std::vector<String> ChercherFichiersBase(const String& ANomBase, const std::vector<String>& AExtensions,
                                                   const std::vector<String>& AFichiersBase, bool AAvecUtilisateurs,
                                                   bool AExclure) {
  std::vector<String> trouves;
  const auto base = platform::VersChemin(ANomBase);
  const auto dossier = base.parent_path();
  const auto dansListe = [](const std::vector<String>& L, const String& N) {
    const String n = MajusculesAscii(N);
    return std::any_of(L.begin(), L.end(), [&](const String& x) { return MajusculesAscii(x) == n; });
  };
  std::error_code e;
  if (AExclure || !AExtensions.empty())
    for (const auto& entree : std::filesystem::directory_iterator(dossier, e)) {
      if (entree.is_directory(e) || entree.path().stem() != base.stem()) continue;
      const String extension = platform::DepuisChemin(entree.path().extension());
      if (dansListe(AExtensions, extension) == AExclure) continue;
      const String nom = platform::DepuisChemin(entree.path());
      if (!dansListe(AFichiersBase, nom)) trouves.push_back(nom);
    }
  if (AAvecUtilisateurs) {
    const auto utilisateurs =
        dossier / platform::VersChemin(Rogner(platform::DepuisChemin(base.stem()))) / "UTILISATEURS";
    for (const auto& entree : std::filesystem::directory_iterator(utilisateurs, e))
      if (!entree.is_directory(e)) trouves.push_back(platform::DepuisChemin(entree.path()));
  }
  std::sort(trouves.begin(), trouves.end());
  return trouves;
}

TRef<IErreur> CopierFichiersBase(const String& ANomBase, const String& ANomCopie,
                                           const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                                           bool AExclure, bool ADeplacer) {
  return PorterFichiersBase(ANomBase, ANomCopie,
                        ChercherFichiersBase(ANomBase, AExtensions, {ANomBase}, AAvecUtilisateurs, AExclure), ADeplacer);
}

TRef<IErreur> PorterFichiersBase(const String& ANomBase, const String& ANomCopie,
                                       const std::vector<String>& AFichiers, bool ADeplacer) {
  const String source = DossierFichiersBase(ANomBase), cible = DossierFichiersBase(ANomCopie);
  // Files beside the base are named after it: their name changes with it.
  const auto sourceNom = platform::VersChemin(ANomBase), cibleNom = platform::VersChemin(ANomCopie);
  TRef<IErreur> erreur;
  for (const String& f : AFichiers) {
    String vers = f;
    const auto chemin = platform::VersChemin(f);
    if (f.find(source) == 0)
      vers = cible + f.substr(source.size());
    else if (chemin.parent_path() == sourceNom.parent_path())
      vers = platform::DepuisChemin(cibleNom.parent_path() / (cibleNom.stem().string() + chemin.extension().string()));
    platform::TDirectory::CreateDirectory(platform::DepuisChemin(platform::VersChemin(vers).parent_path()));
    std::error_code e;
    if (ADeplacer) {
      std::filesystem::rename(chemin, platform::VersChemin(vers), e);
      if (e)
        core::AjouterAErreur(Erreur(FormaterMessage(u"Erreur de renommage du fichier %s en %s", {f, vers})), erreur,
                             u"Erreur lors de la copie des fichiers de la base");
    } else if (!CopierFichierDisque(f, vers, true)) {
      core::AjouterAErreur(Erreur(FormaterMessage(u"Erreur de copie du fichier %s en %s", {f, vers})), erreur,
                           u"Erreur lors de la copie des fichiers de la base");
    }
  }
  return erreur;
}

bool SupprimerFichiersBase(const String& ANomBase, const std::vector<String>& AExtensions,
                                     bool AAvecUtilisateurs, bool AExclure) {
  bool tout = true;
  std::error_code e;
  for (const String& f : ChercherFichiersBase(ANomBase, AExtensions, {}, AAvecUtilisateurs, AExclure))
    tout = std::filesystem::remove(platform::VersChemin(f), e) && tout;
  return tout;
}

bool ZipperFichiersBase(const String& ANomBase, const std::vector<String>& AExtensions,
                                  bool AAvecUtilisateurs, bool AExclure, TCompresseurZip& AZipper) {
  bool tout = true;
  for (const String& f : ChercherFichiersBase(ANomBase, AExtensions, {}, AAvecUtilisateurs, AExclure))
    tout = AZipper.AjouterFichier(f, true, f) && tout;
  return tout;
}

}  // namespace objectdb
