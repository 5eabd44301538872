#include "print/engine/KxDialogueFichiers.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/DialoguesFichiers.h"
#include "platform/Collation.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace print {

namespace {

namespace fs = std::filesystem;
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TGenreDialogueFichier;
using core::TQuestionFichier;

const core::TRessourceChaine RS_Fichiers =
    DeclarerRessourceChaine({kModuleProgramme, 64130, u"Impression_RS_Fichiers", u"Fichiers"});
const core::TRessourceChaine RS_EnregistrerLesFichiers = DeclarerRessourceChaine(
    {kModuleProgramme, 64131, u"Impression_RS_EnregistrerLesFichiers", u"Enregistrer les fichiers"});
const core::TRessourceChaine RS_Sous = DeclarerRessourceChaine({kModuleProgramme, 64132, u"Impression_RS_Sous", u"sous"});
const core::TRessourceChaine RS_EnregistrerDans =
    DeclarerRessourceChaine({kModuleProgramme, 64133, u"Impression_RS_EnregistrerDans", u"Enregistrer dans"});
const core::TRessourceChaine RS_Valider =
    DeclarerRessourceChaine({kModuleProgramme, 64134, u"Impression_RS_Valider", u"Valider"});

constexpr char16_t kSep = platform::TPath::Delimiteur;

String SansDelimiteurFinal(String AChemin) {
  while (AChemin.size() > 1 && AChemin.back() == kSep) AChemin.pop_back();
  return AChemin;
}

// The folder part of a path, without its trailing separator.
String RepertoireDe(const String& AChemin) {
  const size_t p = AChemin.rfind(kSep);
  if (p == String::npos) return {};
  return p == 0 ? String(1, kSep) : AChemin.substr(0, p);
}

bool CommencePar(const String& AChemin, const String& ADebut) {
  if (AChemin.compare(0, ADebut.size(), ADebut) != 0) return false;
  return AChemin.size() == ADebut.size() || AChemin[ADebut.size()] == kSep || ADebut.back() == kSep;
}

// XDG_DOCUMENTS_DIR of user-dirs.dirs ("$HOME/..." or absolute), else ~/Documents.
fs::path DossierDocuments() {
  const char* h = std::getenv("HOME");
  if (!h || *h != '/') return {};
  const fs::path home(h);
  const char* c = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = c && *c == '/' ? fs::path(c) : home / ".config";
  std::ifstream f(config / "user-dirs.dirs");
  std::string ligne;
  const std::string cle = "XDG_DOCUMENTS_DIR=";
  while (std::getline(f, ligne)) {
    if (ligne.compare(0, cle.size(), cle) != 0) continue;
    std::string v = ligne.substr(cle.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.compare(0, 6, "$HOME/") == 0) return home / v.substr(6);
    if (!v.empty() && v.front() == '/' && !platform::AUnComposantParent(platform::Utf8VersUtf16(v))) return fs::path(v);
  }
  return home / "Documents";
}

}  // namespace

bool TKxDialogueFichiers::ChoisirRepertoire(String& ANomPath, const String& ATitre, const String& ALabelButton,
                                            void*, bool AActualiseCurrentDir) {
  TQuestionFichier q;
  q.Genre = TGenreDialogueFichier::Repertoire;
  q.Titre = ATitre;
  q.LibelleBouton = ALabelButton;
  q.NomFichier = ANomPath;
  q.Options = core::ofPathMustExist;
  const core::TReponseFichier r = core::DialoguesFichiers().Repertoire(q);
  if (!r.Confirme) return false;
  ANomPath = platform::TPath::AjouterDelimiteur(r.NomFichier);
  if (AActualiseCurrentDir && ::chdir(platform::VersChemin(r.NomFichier).c_str()) != 0) return false;
  return true;
}

bool TKxDialogueFichiers::ChoisirFichier(String& ANomFile, const String& AFilter, const String& AExtension,
                                         const String& AInitialRep, const String& ATitre, const String& ALabelButton,
                                         Cardinal AOptions, void*) {
  TQuestionFichier q{TGenreDialogueFichier::Ouvrir, ATitre, ALabelButton, AFilter, AExtension, AInitialRep, ANomFile,
                     AOptions};
  const core::TReponseFichier r = core::DialoguesFichiers().Ouvrir(q);
  if (r.Confirme) ANomFile = r.NomFichier;
  return r.Confirme;
}

bool TKxDialogueFichiers::ChoisirFichiers(std::vector<String>& AFiles, const String& AFilter, const String& AExtension,
                                          const String& AInitialRep, const String& ATitre,
                                          const String& ALabelButton, Cardinal AOptions, void*) {
  TQuestionFichier q{TGenreDialogueFichier::OuvrirPlusieurs, ATitre, ALabelButton, AFilter, AExtension, AInitialRep,
                     {}, AOptions | core::ofAllowMultiSelect};
  const core::TReponseFichier r = core::DialoguesFichiers().OuvrirPlusieurs(q);
  if (r.Confirme) AFiles = r.Fichiers;
  return r.Confirme;
}

bool TKxDialogueFichiers::ChoisirFichierPourSauvegarde(String& ANomFile, const String& AFilter,
                                                       const String& AExtension, const String& AInitialRep,
                                                       const String& ATitre, const String& ALabelButton,
                                                       Cardinal AOptions, void*) {
  TQuestionFichier q{TGenreDialogueFichier::Enregistrer, ATitre, ALabelButton, AFilter, AExtension, AInitialRep,
                     ANomFile, AOptions};
  const core::TReponseFichier r = core::DialoguesFichiers().Enregistrer(q);
  if (r.Confirme) ANomFile = r.NomFichier;
  return r.Confirme;
}

bool TKxDialogueFichiers::ChoisirFichierPourSauvegardeAvec3Parametres(
    String& ANomFile, const String& AFilter, const String& AExtension, const String& AGBTitre, Integer ANbParam,
    const String& AParam1Titre, bool& AParam1Checked, const String& AParam2Titre, bool& AParam2Checked,
    const String& AParam3Titre, bool& AParam3Checked, const String& AInitialRep, const String& ATitre,
    Cardinal AOptions, void*) {
  TQuestionFichier q{TGenreDialogueFichier::EnregistrerAvecCases, ATitre, {}, AFilter, AExtension, AInitialRep,
                     ANomFile, AOptions};
  q.TitreGroupe = AGBTitre;
  q.NombreCases = std::clamp<Integer>(ANbParam, 0, 3);
  q.TitresCases = {AParam1Titre, AParam2Titre, AParam3Titre};
  q.Cases = {AParam1Checked, AParam2Checked, AParam3Checked};
  const core::TReponseFichier r = core::DialoguesFichiers().EnregistrerAvecCases(q);
  if (!r.Confirme) return false;
  ANomFile = r.NomFichier;
  AParam1Checked = r.Cases[0];
  AParam2Checked = r.Cases[1];
  AParam3Checked = r.Cases[2];
  return true;
}

String TKxDialogueFichiers::RepertoireFichierLocalParDefaut(const String& ATypeFichier) {
  return platform::TPath::Make(platform::DepuisChemin(DossierDocuments()), platform::EnMajuscules(ATypeFichier));
}

bool TKxDialogueFichiers::PreparerRepertoire(String& ANomRepertoire, const String& ATypeFichier) {
  using platform::TDirectory;
  if (!ANomRepertoire.empty() && TDirectory::Exists(ANomRepertoire)) return false;
  if (!ANomRepertoire.empty() && TDirectory::CreateDirectory(ANomRepertoire)) return true;
  ANomRepertoire = RepertoireFichierLocalParDefaut(ATypeFichier);
  if (TDirectory::Exists(ANomRepertoire)) return false;
  if (TDirectory::CreateDirectory(ANomRepertoire)) return true;
  ANomRepertoire.clear();
  return false;
}

void TKxDialogueFichiers::RetirerRepertoireCree(const String& ACree, const String& AChoisi, bool AConfirme) {
  if (ACree.empty() || !platform::TDirectory::Exists(ACree)) return;
  if (AConfirme && CommencePar(AChoisi, SansDelimiteurFinal(ACree))) return;
  std::error_code ec;
  fs::remove(platform::VersChemin(ACree), ec);  // only when empty
}

bool TKxDialogueFichiers::EnregistrerLeFichierSous(String& ANomRepertoire, String& ANomFichier,
                                                   bool AConfirmationEcrasement, const String& ATypeFichier,
                                                   const String& AExtension) {
  try {
    ANomFichier = core::NomDeFichierValide(ANomFichier);
    const bool cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const String repertoireCree = cree ? ANomRepertoire : String();
    String nom = ANomFichier;
    const String filtre =
        core::ChargerChaine(RS_Fichiers) + u" " + platform::EnMajuscules(ATypeFichier) + u"|*" + AExtension;
    const String titre = core::ChargerChaine(RS_EnregistrerLesFichiers) + u" *" + AExtension + u" " +
                         core::ChargerChaine(RS_Sous) + u" :";
    Cardinal options = core::ofHideReadOnly | core::ofEnableSizing;
    if (AConfirmationEcrasement) options |= core::ofOverwritePrompt;
    const String initial = ANomRepertoire.empty() ? String() : platform::TPath::AjouterDelimiteur(ANomRepertoire);
    const bool ok = ChoisirFichierPourSauvegarde(nom, filtre, ATypeFichier, initial, titre, {}, options, nullptr);
    String choisi;
    if (ok) {
      choisi = RepertoireDe(nom);
      // The extension the dialog added (or the user typed) goes; a name
      // without it keeps all its characters.
      const String suffixe = u"." + AExtension;
      if (nom.size() > suffixe.size() &&
          platform::EnMajuscules(nom.substr(nom.size() - suffixe.size())) == platform::EnMajuscules(suffixe))
        nom.resize(nom.size() - suffixe.size());
      ANomFichier = nom;
    }
    RetirerRepertoireCree(repertoireCree, choisi, ok);
    ANomRepertoire = choisi;
    return ok;
  } catch (const std::exception&) {
    return false;
  }
}

bool TKxDialogueFichiers::EnregistrerLesFichiersDans(String& ANomRepertoire, const String& ATypeFichier,
                                                     bool AActualiseCurrentDir) {
  try {
    String d = ANomRepertoire;
    const bool cree = PreparerRepertoire(d, ATypeFichier);
    const String repertoireCree = cree ? d : String();
    String chemin = d;
    const bool ok = ChoisirRepertoire(chemin, core::ChargerChaine(RS_EnregistrerDans), core::ChargerChaine(RS_Valider),
                                      nullptr, AActualiseCurrentDir);
    String choisi;
    if (ok) {
      const size_t p = chemin.rfind(kSep);
      choisi = p == String::npos ? chemin : (p == 0 ? String(1, kSep) : chemin.substr(0, p));
    }
    RetirerRepertoireCree(repertoireCree, choisi, ok);
    if (ok) ANomRepertoire = choisi;
    return ok;
  } catch (const std::exception&) {
    return false;
  }
}

bool TKxDialogueFichiers::SupprimerFichierExistant(const String& ANomFichier) {
  if (!platform::TFile::Exists(ANomFichier)) return false;
  std::error_code ec;
  return fs::remove(platform::VersChemin(ANomFichier), ec) && !ec;
}

void TKxDialogueFichiers::OuvertureExplorateur(const String& ARepertoire) { core::OuvertureExplorateur(ARepertoire); }

}  // namespace print
