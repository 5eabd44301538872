#include "core/Langue.h"

#include "platform/ContexteProcessus.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "core/Encodage.h"
#include "core/Entites.h"
#include "core/FluxFichier.h"
#include "core/ModuleDeRessources.h"
#include "platform/Collation.h"
#include "platform/Crypto.h"
#include "platform/Texte.h"

namespace core {

namespace {

// ---------------------------------------------------------------------------
// Module registry

struct ModuleProcessus {
  THandleModule handle;
  String nomFichier;
  std::map<std::string, std::string> ressources;
  THandleModule ressourceModule = 0;  // 0: itself
};

struct ModuleLangue {
  std::filesystem::path fichier;
  std::string chaines;
  Integer references = 0;
};

struct Registre {
  std::recursive_mutex verrou;
  std::vector<ModuleProcessus> processus;
  std::map<THandleModule, ModuleLangue> langues;
  THandleModule prochainHandle = 0x1000;

  Registre() { Initialiser(); }
  void Initialiser() {
    processus.clear();
    langues.clear();
    processus.push_back({kModuleProgramme, u"serveurhttp", {}, 0});
  }
  ModuleProcessus* Processus(THandleModule h) {
    for (auto& m : processus)
      if (m.handle == h) return &m;
    return nullptr;
  }
};

Registre& LeRegistre() {
  static Registre r;
  return r;
}

// ---------------------------------------------------------------------------
// Config.lng

struct Configuration {
  std::mutex verrou;
  bool lue = false;
  String texte;  // line breaks normalised to CR LF
  std::optional<std::filesystem::path> dossier;
};

Configuration& LaConfiguration() {
  static Configuration c;
  return c;
}

std::filesystem::path DossierDeLExecutable() {
  std::error_code e;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", e);
  return e ? std::filesystem::current_path() : exe.parent_path();
}

String TexteConfiguration() {
  auto& c = LaConfiguration();
  std::lock_guard<std::mutex> verrou(c.verrou);
  if (!c.lue) {
    c.lue = true;
    const auto chemin = (c.dossier ? *c.dossier : DossierDeLExecutable()) / "Config.lng";
    std::ifstream f(chemin, std::ios::binary);
    if (f) {
      std::ostringstream o;
      o << f.rdbuf();
      // Files edited on Linux may end lines with LF alone.
      c.texte = NormaliserFinsDeLigne(AnsiVersChaine(o.str()), 0);
    }
  }
  return c.texte;
}

// The text after the first CR LF + AMarque, up to the next CR LF.
String ValeurApresSautDeLigne(const String& texte, StringView marque) {
  const String cherche = u"\r\n" + String(marque);
  const size_t p = texte.find(cherche);
  if (p == String::npos) return {};
  const size_t debut = p + cherche.size();
  const size_t fin = texte.find(u"\r\n", debut);
  return texte.substr(debut, fin == String::npos ? String::npos : fin - debut);
}

// A module file named in Config.lng, kept under the program's folder.
std::optional<std::filesystem::path> CheminSousDossierProgramme(const String& valeur) {
  std::string relatif = platform::Utf16VersUtf8(valeur);
  std::replace(relatif.begin(), relatif.end(), '\\', '/');
  const std::filesystem::path p(relatif);
  if (relatif.empty() || p.is_absolute() || (relatif.size() > 1 && relatif[1] == ':')) return std::nullopt;
  for (const auto& composant : p)
    if (composant == "..") return std::nullopt;
  return TChangementDeLangue::DossierProgramme() / p;
}

bool EstAdresseWeb(const String& chemin) {
  const std::string c = platform::Utf16VersUtf8(chemin);
  const auto deuxPoints = c.find("://");
  return deuxPoints != std::string::npos && deuxPoints > 1;
}

// ---------------------------------------------------------------------------
// Registered notifiables

class TListeNotifiables {
 public:
  bool EstVide() const { return FListe.empty(); }
  bool Enregistrer(INotifiableChangementDeLangue* ANotifiable) {
    FListe.emplace_back(ANotifiable);
    return true;
  }
  bool Desenregistrer(INotifiableChangementDeLangue* ANotifiable) {
    const auto it = std::find_if(FListe.begin(), FListe.end(), [&](const auto& r) { return r.Get() == ANotifiable; });
    if (it == FListe.end()) return false;
    FListe.erase(it);
    return true;
  }

  bool ChargerModuleDeRessources(const std::filesystem::path& AFichierRessources, const String& ACheminMiseAJour) {
    auto module = std::make_unique<TModuleDeRessources>(AFichierRessources);
    if (!ACheminMiseAJour.empty()) module->MettreAJour(ACheminMiseAJour);  // outcome does not stop the loading
    const THandleModule handle = module->Handle(false);
    if (handle == 0) return false;
    // A copy: a notifiable may unregister itself while being told.
    const auto notifiables = FListe;
    for (const auto& n : notifiables)
      if (!n->ChangementDeLanguePossible(handle)) return false;  // frees the module
    module->AttacherATousLesModules();
    for (const auto& n : notifiables) n->EffectuerChangementDeLangue(handle);
    return true;
  }

 private:
  std::vector<TRef<INotifiableChangementDeLangue>> FListe;
};

// Constant-initialised, hence destroyed after every exit hook and every
// static built at run time: the dictionary, freed by its exit hook or with
// its holder, unregisters from a list that still exists. A function-local
// static built after the hook was installed was destroyed before it.
constinit std::unique_ptr<TListeNotifiables> GListeNotifiables;

std::unique_ptr<TListeNotifiables>& LaListe() { return GListeNotifiables; }

TListeNotifiables& ListeCreee() {
  static const platform::EnregistrementEtat enregistrement("core.Langue.Notifiables", [] { LaListe().reset(); });
  auto& l = LaListe();
  if (!l) l = std::make_unique<TListeNotifiables>();
  return *l;
}

void LibererListeSiVide() {
  auto& l = LaListe();
  if (l && l->EstVide()) l.reset();
}

bool Charger(const std::filesystem::path& fichier) {
  const String chemin = ValeurApresSautDeLigne(TexteConfiguration(), u"CheminMiseAJour=");
  const bool ok = ListeCreee().ChargerModuleDeRessources(fichier, chemin);
  LibererListeSiVide();
  return ok;
}

struct Lcid {
  Cardinal id;
  const char16_t* nom;
};
constexpr Lcid kLocales[] = {
    {0x040C, u"fr-FR"}, {0x080C, u"fr-BE"}, {0x0C0C, u"fr-CA"}, {0x100C, u"fr-CH"}, {0x140C, u"fr-LU"},
    {0x0409, u"en-US"}, {0x0809, u"en-GB"}, {0x0407, u"de-DE"}, {0x0C0A, u"es-ES"}, {0x0410, u"it-IT"},
    {0x0413, u"nl-NL"}, {0x0816, u"pt-PT"}, {0x0416, u"pt-BR"}, {0x0415, u"pl-PL"}, {0x0419, u"ru-RU"},
};

String LocaleParDefaut() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(variable);
    if (v == nullptr || *v == '\0') continue;
    std::string s(v);
    s = s.substr(0, s.find_first_of(".@"));
    if (s == "C" || s == "POSIX") break;
    std::replace(s.begin(), s.end(), '_', '-');
    return platform::Utf8VersUtf16(s);
  }
  return u"fr-FR";  // the product's own language
}

}  // namespace

// ---------------------------------------------------------------------------
// TModulesProcessus

std::vector<THandleModule> TModulesProcessus::Modules() {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  std::vector<THandleModule> h;
  for (const auto& m : r.processus) h.push_back(m.handle);
  return h;
}

THandleModule TModulesProcessus::AjouterModule(const String& ANomFichier,
                                               std::vector<std::pair<std::string, std::string>> ARessources) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  ModuleProcessus m{r.prochainHandle++, ANomFichier, {}, 0};
  for (auto& [nom, octets] : ARessources) m.ressources[nom] = std::move(octets);
  r.processus.push_back(std::move(m));
  return r.processus.back().handle;
}

String TModulesProcessus::NomFichier(THandleModule AModule) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  if (const auto* m = r.Processus(AModule)) return m->nomFichier;
  const auto it = r.langues.find(AModule);
  return it == r.langues.end() ? String() : platform::Utf8VersUtf16(it->second.fichier.string());
}

THandleModule TModulesProcessus::RessourceModule(THandleModule AModule) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  const auto* m = r.Processus(AModule);
  if (m == nullptr) return 0;
  return m->ressourceModule != 0 ? m->ressourceModule : m->handle;
}

void TModulesProcessus::SetRessourceModule(THandleModule AModule, THandleModule ARessources) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  if (auto* m = r.Processus(AModule)) m->ressourceModule = ARessources == AModule ? 0 : ARessources;
}

std::optional<std::string> TModulesProcessus::Ressource(THandleModule AModule, const std::string& ANom) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  if (const auto* m = r.Processus(AModule)) {
    const auto it = m->ressources.find(ANom);
    if (it == m->ressources.end()) return std::nullopt;
    return it->second;
  }
  const auto it = r.langues.find(AModule);
  if (it == r.langues.end() || ANom != "CHAINES") return std::nullopt;
  return it->second.chaines;
}

void TModulesProcessus::DefinirRessource(THandleModule AModule, const std::string& ANom,
                                         std::optional<std::string> AOctets) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  auto* m = r.Processus(AModule);
  if (m == nullptr) return;
  if (AOctets)
    m->ressources[ANom] = std::move(*AOctets);
  else
    m->ressources.erase(ANom);
}

THandleModule TModulesProcessus::ChargerModuleDonnees(const std::filesystem::path& AFichier) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  std::error_code e;
  const auto canonique = std::filesystem::weakly_canonical(AFichier, e);
  for (auto& [h, m] : r.langues)
    if (m.fichier == canonique) {
      ++m.references;
      return h;
    }
  std::ifstream f(AFichier, std::ios::binary);
  if (!f || !std::filesystem::is_regular_file(AFichier, e)) return 0;
  std::ostringstream o;
  o << f.rdbuf();
  const THandleModule h = r.prochainHandle++;
  r.langues[h] = ModuleLangue{canonique, o.str(), 1};
  return h;
}

void TModulesProcessus::LibererModule(THandleModule AModule) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  const auto it = r.langues.find(AModule);
  if (it != r.langues.end() && --it->second.references <= 0) r.langues.erase(it);
}

Integer TModulesProcessus::NombreReferences(THandleModule AModule) {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  const auto it = r.langues.find(AModule);
  return it == r.langues.end() ? 0 : it->second.references;
}

void TModulesProcessus::Reinitialiser() {
  auto& r = LeRegistre();
  std::lock_guard<std::recursive_mutex> verrou(r.verrou);
  // The program's compiled-in resources stay.
  auto ressources = r.processus.front().ressources;
  r.Initialiser();
  r.processus.front().ressources = std::move(ressources);
}

// ---------------------------------------------------------------------------
// TModuleDeRessources

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle != 0) TModulesProcessus::LibererModule(FDernierHandle);
}

THandleModule TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (FDernierHandle == 0) FDernierHandle = TModulesProcessus::ChargerModuleDonnees(FNomFichier);
  const THandleModule h = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return h;
}

void TModuleDeRessources::AttacherATousLesModules() {
  for (const THandleModule m : TModulesProcessus::Modules()) {
    const THandleModule actuel = TModulesProcessus::RessourceModule(m);
    if (actuel != 0 && actuel != m) TModulesProcessus::LibererModule(actuel);
    TModulesProcessus::SetRessourceModule(m, Handle(true));
  }
}

bool TModuleDeRessources::MettreAJour(const String& ACheminMiseAJour) {
  // The automatic download needs the network: only folder locations are served.
  if (EstAdresseWeb(ACheminMiseAJour)) return false;
  const std::filesystem::path source =
      std::filesystem::path(platform::Utf16VersUtf8(ACheminMiseAJour) + FNomFichier.filename().string());
  std::error_code e;
  if (std::filesystem::exists(FNomFichier, e)) {
    std::ifstream md5(source.string() + ".md5", std::ios::binary);
    char attendu[32];
    if (md5 && md5.read(attendu, 32) && md5.gcount() == 32 &&
        platform::ComparerSansCasse(platform::Utf8VersUtf16(std::string(attendu, 32)), CalculerMd5Fichier(FNomFichier)) == 0)
      return true;
  }
  // Copy through a temporary name so that a failed copy leaves the old file.
  const auto temporaire = FNomFichier.string() + ".maj";
  if (!std::filesystem::copy_file(source, temporaire, std::filesystem::copy_options::overwrite_existing, e)) {
    std::filesystem::remove(temporaire, e);
    return false;
  }
  std::filesystem::rename(temporaire, FNomFichier, e);
  return !e;
}

// ---------------------------------------------------------------------------
// TChangementDeLangue

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  return ListeCreee().Enregistrer(ANotifiable);
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  const bool ok = ListeCreee().Desenregistrer(ANotifiable);
  LibererListeSiVide();
  return ok;
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return TexteConfiguration().find(u"\r\nMenuChangementDeLangue=Visible") != String::npos;
}

bool TChangementDeLangue::ChargerModuleDeRessources(const String& AFichierRessources) {
  // A caller may name a module anywhere; a relative name stays in the program's folder.
  const std::filesystem::path demande(platform::Utf16VersUtf8(AFichierRessources));
  if (demande.is_absolute()) return Charger(demande);
  const auto chemin = CheminSousDossierProgramme(AFichierRessources);
  return chemin && Charger(*chemin);
}

bool TChangementDeLangue::ChargerModuleDeRessources(Cardinal ALocale) {
  return ChargerModuleDeRessourcesPourLocale(NomLocale(ALocale));
}

bool TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(const String& ALocale) {
  // Config.lng names files under the program's folder only.
  const auto chemin = CheminSousDossierProgramme(FichierModulePourLocale(ALocale));
  return chemin && Charger(*chemin);
}

String TChangementDeLangue::FichierModulePourLocale(const String& ALocale) {
  const String langue = ALocale.substr(0, ALocale.find(u'-'));
  const String texte = TexteConfiguration();
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find(u"\r\n", debut);
    if (fin == String::npos) fin = texte.size();
    const StringView ligne = StringView(texte).substr(debut, fin - debut);
    const size_t egal = ligne.find(u'=');
    if (egal != StringView::npos) {
      const StringView cle = ligne.substr(0, egal);
      if (cle == ALocale || cle == langue || cle == u"Defaut") return String(ligne.substr(egal + 1));
    }
    debut = fin + 2;
  }
  return {};
}

String TChangementDeLangue::NomLocale(Cardinal ALocale) {
  if (ALocale == 0) return LocaleParDefaut();
  for (const Lcid& l : kLocales)
    if (l.id == ALocale) return l.nom;
  return {};
}

std::filesystem::path TChangementDeLangue::DossierProgramme() {
  auto& c = LaConfiguration();
  std::lock_guard<std::mutex> verrou(c.verrou);
  return c.dossier ? *c.dossier : DossierDeLExecutable();
}

void TChangementDeLangue::DefinirDossierProgramme(const std::filesystem::path& ADossier) {
  auto& c = LaConfiguration();
  std::lock_guard<std::mutex> verrou(c.verrou);
  c.dossier = ADossier;
  c.lue = false;
  c.texte.clear();
}

void TChangementDeLangue::ReinitialiserConfiguration() {
  auto& c = LaConfiguration();
  std::lock_guard<std::mutex> verrou(c.verrou);
  c.lue = false;
  c.texte.clear();
}

String CalculerMd5Fichier(const std::filesystem::path& AFichier) {
  try {
    std::error_code e;
    if (!std::filesystem::is_regular_file(AFichier, e)) return {};
    TFileStream f(AFichier, TModeFichier::Lecture);
    platform::Condensat md5(platform::Condensat::Algorithme::Md5);
    std::vector<uint8_t> tampon(102400);
    for (;;) {
      const int64_t n = f.Read(tampon.data(), static_cast<int64_t>(tampon.size()));
      if (n <= 0) break;
      md5.Ajouter(tampon.data(), static_cast<size_t>(n));
    }
    const auto d = md5.Terminer();
    return BinaireVersHexadecimal(d.data(), static_cast<Integer>(d.size()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace core
