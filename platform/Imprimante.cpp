#include "platform/Imprimante.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Commande.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace platform {

namespace fs = std::filesystem;

void TDeviceMode::SetDeviceName(std::u16string_view ANom) {
  DeviceName.fill(u'\0');
  for (size_t i = 0; i < ANom.size() && i < DeviceName.size(); ++i) DeviceName[i] = ANom[i];
}

std::u16string TDeviceMode::Nom() const {
  std::u16string r(DeviceName.begin(), DeviceName.end());
  r.resize(std::u16string_view(r.c_str()).size());
  return r;
}

const std::vector<TPapierImprimante>& PapiersImprimante() {
  static const std::vector<TPapierImprimante> p = {
      {1, u"Letter", 2159, 2794},    {3, u"Tabloid", 2794, 4318}, {5, u"Legal", 2159, 3556},
      {7, u"Executive", 1842, 2667}, {8, u"A3", 2970, 4200},      {9, u"A4", 2100, 2970},
      {11, u"A5", 1480, 2100},       {13, u"B5 (JIS)", 1820, 2570}, {27, u"Envelope DL", 1100, 2200},
  };
  return p;
}

const TPapierImprimante* PapierDeCode(uint16_t ACode) {
  for (const auto& p : PapiersImprimante())
    if (p.Code == ACode) return &p;
  return nullptr;
}

TConfigurationImprimante& ConfigurationImprimante() {
  static EtatProcessus<TConfigurationImprimante> c("platform.ConfigurationImprimante");
  return *c;
}

TImprimante::TImprimante() { FDeviceMode.SetDeviceName(NomPeripherique()); }
TImprimante::~TImprimante() = default;

std::u16string TImprimante::NomPeripherique() const {
  const std::u16string& f = ConfigurationImprimante().FileAttente;
  return f.empty() ? u"Quorvel PDF" : f;
}

TDeviceMode& TImprimante::DeviceMode() {
  FDeviceMode.SetDeviceName(NomPeripherique());
  return FDeviceMode;
}

namespace {

int32_t DixiemesEnPixels(int32_t ADixiemes) {
  return static_cast<int32_t>(std::lround(ADixiemes * TImprimante::kPixelsParPouce / 254.0));
}

// The current paper, A4 for a code outside the list.
const TPapierImprimante& PapierCourant(const TDeviceMode& AMode) {
  const TPapierImprimante* p = PapierDeCode(static_cast<uint16_t>(AMode.PaperSize));
  return p ? *p : *PapierDeCode(9);
}

}  // namespace

int32_t TImprimante::PhysicalWidth() const {
  const auto& p = PapierCourant(FDeviceMode);
  return DixiemesEnPixels(FDeviceMode.Orientation == TPrinterOrientation::poPortrait ? p.Largeur : p.Hauteur);
}

int32_t TImprimante::PhysicalHeight() const {
  const auto& p = PapierCourant(FDeviceMode);
  return DixiemesEnPixels(FDeviceMode.Orientation == TPrinterOrientation::poPortrait ? p.Hauteur : p.Largeur);
}

fs::path TImprimante::RepertoireSpool(std::string& AErreur) const {
  fs::path d = ConfigurationImprimante().RepertoireSpool;
  if (d.empty()) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache && *cache == '/') d = fs::path(cache) / "quorvel" / "impression";
    else if (home && *home == '/') d = fs::path(home) / ".cache" / "quorvel" / "impression";
    else {
      AErreur = "no home folder for the print spool";
      return {};
    }
  }
  std::error_code ec;
  fs::create_directories(d.parent_path(), ec);
  if (::mkdir(d.c_str(), 0700) != 0 && errno != EEXIST) {
    AErreur = d.string() + ": " + std::strerror(errno);
    return {};
  }
  // A folder of ours, private: a link or someone else's folder is refused.
  struct stat st {};
  if (::lstat(d.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    AErreur = d.string() + ": not a folder of this user";
    return {};
  }
  if ((st.st_mode & 0777) != 0700 && ::chmod(d.c_str(), 0700) != 0) {
    AErreur = d.string() + ": " + std::strerror(errno);
    return {};
  }
  return d;
}

std::string TImprimante::BeginDoc(std::u16string_view ANomFichier) {
  Abort();
  std::string erreur;
  const fs::path d = RepertoireSpool(erreur);
  if (d.empty()) return erreur;
  const std::u16string nom = (ANomFichier.empty() ? std::u16string(u"Impression") : std::u16string(ANomFichier)) + u".pdf";
  const auto chemin = CheminSousRacine(d, nom);
  if (!chemin || chemin->parent_path() != d) return "refused job file name: " + U8(nom);
  auto pdf = std::make_unique<TPDFQuorvel>();
  pdf->SortieFichier(true);
  pdf->SetFileName(*chemin);
  pdf->FModeFichier = 0600;
  pdf->SetTitre(Title);
  erreur = pdf->BeginDoc();
  if (!erreur.empty()) return chemin->string() + ": " + erreur;
  FPdf = std::move(pdf);
  return {};
}

void TImprimante::DessinerPage(const TMetafile& APage, TPrinterOrientation AOrientationPage) {
  if (!FPdf) return;
  const double k = 72.0 / kPixelsParPouce;
  FPdf->DrawMetafile(APage, PhysicalWidth() * k, PhysicalHeight() * k, AOrientationPage != Orientation());
}

std::vector<std::string> TImprimante::ArgumentsRemise(const fs::path& AFichier) {
  const TDeviceMode& m = DeviceMode();
  return {"lp",
          "-d",
          U8(ConfigurationImprimante().FileAttente),
          "-t",
          U8(Title),
          "-n",
          std::to_string(std::max<int>(1, m.Copies)),
          "-o",
          m.Collate == 1 ? "collate=true" : "collate=false",
          fs::absolute(AFichier).string()};
}

TResultatTravail TImprimante::EndDoc() {
  TResultatTravail r;
  if (!FPdf) {
    r.Erreur = "no job begun";
    return r;
  }
  r.Fichier = FPdf->FileName();
  r.Erreur = FPdf->EndDoc();
  FPdf.reset();
  r.Ecrit = r.Erreur.empty();
  const std::u16string& file = ConfigurationImprimante().FileAttente;
  if (!r.Ecrit || file.empty()) return r;
  // A queue name read as an option would change what lp does.
  if (file.front() == u'-') {
    r.Statut = -1;
    r.Erreur = "refused queue name: " + U8(file);
    return r;
  }
  const auto arguments = ArgumentsRemise(r.Fichier);
  const TRemiseFileAttente& remise = ConfigurationImprimante().Remise;
  r.Statut = remise ? remise(arguments) : ExecuterCommande(arguments, true);
  r.Remis = r.Statut == 0;
  if (!r.Remis) r.Erreur = r.Statut < 0 ? "lp could not be started" : "lp answered " + std::to_string(r.Statut);
  return r;
}

void TImprimante::Abort() {
  if (FPdf) FPdf->Abandonner();
  FPdf.reset();
}

TImprimante& Printer() {
  static std::unique_ptr<TImprimante> p;
  static EnregistrementEtat e("platform.Printer", [] { p.reset(); });
  if (!p) p = std::make_unique<TImprimante>();
  return *p;
}

}  // namespace platform
