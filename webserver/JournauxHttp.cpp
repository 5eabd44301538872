#include "webserver/JournauxHttp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>

#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/HttpChaine.h"
#include "webserver/HttpOutils.h"

namespace webserver {

using core::String;
using core::StringView;
namespace fs = std::filesystem;

namespace {
fs::path& GDossierDonnees() {
  static fs::path d = fs::current_path();
  return d;
}
// Counts the settings of the data folder: a journal opened under an older
// one gives its file up.
std::atomic<uint64_t>& GGenerationDossier() {
  static std::atomic<uint64_t> g{0};
  return g;
}
std::vector<IAdministrationJournal*>& GJournaux() {
  static std::vector<IAdministrationJournal*> j;
  return j;
}

// Appends, keeping the tail (if any) at the end of the file.
void Ajouter(const fs::path& fichier, const std::string& debut, const std::string& ligne, const std::string& fin) {
  std::error_code ec;
  fs::create_directories(fichier.parent_path(), ec);
  const bool existe = fs::exists(fichier, ec);
  const auto taille = existe ? fs::file_size(fichier, ec) : 0;
  if (!existe || taille == 0) {
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f << debut << ligne << fin;
    return;
  }
  std::fstream f(fichier, std::ios::binary | std::ios::in | std::ios::out);
  if (!f) return;
  if (!fin.empty() && taille >= fin.size()) {
    std::string queue(fin.size(), '\0');
    f.seekg(static_cast<std::streamoff>(taille - fin.size()));
    f.read(queue.data(), static_cast<std::streamsize>(queue.size()));
    if (queue == fin) {
      f.seekp(static_cast<std::streamoff>(taille - fin.size()));
      f << ligne << fin;
      return;
    }
  }
  f.seekp(0, std::ios::end);
  f << ligne;
}
}  // namespace

TJournalHttp::TJournalHttp(StringView ANomTrace, StringView ANomFichier, core::Integer ATailleMaxMo,
                           bool AModifiableADistance, StringView APrefixe)
    : FNomTrace(ANomTrace),
      FNomFichier(ANomFichier),
      FPrefixe(APrefixe),
      FTailleMaxMo(ATailleMaxMo),
      FModifiableADistance(AModifiableADistance) {
  GJournaux().push_back(this);
}

TJournalHttp::~TJournalHttp() {
  std::erase(GJournaux(), static_cast<IAdministrationJournal*>(this));
  FermerFichier();
}

void TJournalHttp::SetDossierDonnees(const fs::path& ADossier) {
  GDossierDonnees() = ADossier;
  ++GGenerationDossier();
}

void TJournalHttp::SetActif(bool AActif) {
  std::lock_guard verrou(FVerrou);
  FActif = AActif;
  if (!AActif) FermerFichier();
}
fs::path TJournalHttp::DossierDonnees() { return GDossierDonnees(); }
std::vector<IAdministrationJournal*> TJournalHttp::Journaux() { return GJournaux(); }

fs::path TJournalHttp::FichierDuJour(core::TDateTime ADate) const {
  uintmax_t total = 0;
  return FichierDuJour(ADate, total);
}

fs::path TJournalHttp::FichierDuJour(core::TDateTime ADate, uintmax_t& ATotalAvant) const {
  ATotalAvant = 0;
  // The names come from the program, yet go through the same refusal of "..".
  const fs::path dossier = GDossierDonnees() / "Journaux" / platform::U8(TexteMois(ADate));
  String nom = FPrefixe + TexteJour(ADate) + FNomFichier;
  std::replace(nom.begin(), nom.end(), u'/', u'_');
  std::replace(nom.begin(), nom.end(), u'\\', u'_');
  if (nom.find(u"..") != String::npos) std::replace(nom.begin(), nom.end(), u'.', u'_');
  fs::path base = dossier / platform::U8(nom);
  const uintmax_t limite = FTailleMaxMo > 0 ? static_cast<uintmax_t>(FTailleMaxMo) * 1024 * 1024 : 0;
  fs::path courant = base;
  for (int n = 2; limite > 0; ++n) {
    std::error_code ec;
    if (!fs::exists(courant, ec)) break;
    const uintmax_t taille = fs::file_size(courant, ec);
    if (ec || taille < limite) break;
    ATotalAvant += taille;
    courant = base.parent_path() / (base.stem().string() + "-" + std::to_string(n) + base.extension().string());
  }
  return courant;
}

fs::path TJournalHttp::GetFichierCourant() const { return FichierDuJour(platform::HorlogeCourante().Maintenant()); }

void TJournalHttp::Ecrire(StringView ALigne) {
  if (FActif) EcrireUtf8(platform::U8(ALigne));
}

namespace {
int CleJour(core::TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  return a * 10000 + m * 100 + j;
}

bool EcrireTout(int fd, std::string_view texte, uint64_t position) {
  while (!texte.empty()) {
    const ssize_t n = ::pwrite(fd, texte.data(), texte.size(), static_cast<off_t>(position));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    texte.remove_prefix(static_cast<size_t>(n));
    position += static_cast<uint64_t>(n);
  }
  return true;
}
}  // namespace

void TJournalHttp::FermerFichier() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
  FTailleConnue = UINT64_MAX;
}

bool TJournalHttp::FichierTenuValide(int AJour, uint64_t ATicksMs, uint64_t& ATaille) {
  if (FDescripteur < 0 || AJour != FJour || FGenerationDossier != GGenerationDossier().load()) return false;
  struct stat s {};
  if (::fstat(FDescripteur, &s) != 0 || s.st_nlink == 0) return false;
  ATaille = static_cast<uint64_t>(s.st_size);
  const uint64_t limite = FTailleMaxMo > 0 ? static_cast<uint64_t>(FTailleMaxMo) * 1024 * 1024 : 0;
  if (limite > 0 && ATaille >= limite) return false;
  if (ATicksMs - FVerifieMs >= 1000 || ATicksMs < FVerifieMs) {
    struct stat n {};
    if (::stat(FChemin.c_str(), &n) != 0 || n.st_dev != s.st_dev || n.st_ino != s.st_ino) return false;
    FVerifieMs = ATicksMs;
  }
  return true;
}

bool TJournalHttp::OuvrirFichier(core::TDateTime ADate, int AJour, uint64_t ATicksMs, uint64_t& ATaille) {
  FGenerationDossier = GGenerationDossier().load();
  FChemin = FichierDuJour(ADate, FTotalAvant);
  std::error_code ec;
  fs::create_directories(FChemin.parent_path(), ec);
  // Created with the mode a stream gives (0666 less the umask); read too,
  // for the tail. A file that cannot be read is still written while empty.
  FDescripteur = ::open(FChemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  FLisible = FDescripteur >= 0;
  if (FDescripteur < 0 && errno == EACCES) FDescripteur = ::open(FChemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (FDescripteur < 0) return false;
  struct stat s {};
  if (::fstat(FDescripteur, &s) != 0) {
    FermerFichier();
    return false;
  }
  ATaille = static_cast<uint64_t>(s.st_size);
  FJour = AJour;
  FVerifieMs = ATicksMs;
  FTailleConnue = UINT64_MAX;
  FDebut = Debut();
  FFin = Fin();
  return true;
}

void TJournalHttp::EcrireUtf8(std::string_view ALigne) {
  if (!FActif) return;
  const platform::Horloge& horloge = platform::HorlogeCourante();
  std::lock_guard verrou(FVerrou);
  if (!FActif) return;
  const core::TDateTime maintenant = horloge.Maintenant();
  const uint64_t ticks = horloge.TicksMs();
  const int jour = CleJour(maintenant);
  uint64_t taille = 0;
  if (!FichierTenuValide(jour, ticks, taille)) {
    FermerFichier();
    if (!OuvrirFichier(maintenant, jour, ticks, taille)) return;
  }
  std::string ligne = Ligne(TexteHeureUtf8(maintenant), ALigne);
  // A day's files together stay under the total: what comes beyond it waits
  // for the next day rather than fill the disk.
  const uintmax_t total = FTailleMaxMo > 0 ? FTotalAvant + taille : 0;
  const uintmax_t plafond = static_cast<uintmax_t>(GetTailleTotaleMaxMo()) * 1024 * 1024;
  if (plafond > 0 && total + ligne.size() > plafond) return;
  // Appends, keeping the tail (if any) at the end of the file.
  std::string texte;
  uint64_t position = taille;
  if (taille == 0) {
    texte = FDebut + ligne + FFin;
  } else {
    if (!FLisible) return;  // as a stream that cannot open it for reading
    bool finEnQueue = false;
    if (!FFin.empty() && taille >= FFin.size()) {
      if (taille == FTailleConnue) {
        finEnQueue = FFinConnue;
      } else {
        std::string queue(FFin.size(), '\0');
        finEnQueue = ::pread(FDescripteur, queue.data(), queue.size(), static_cast<off_t>(taille - FFin.size())) ==
                         static_cast<ssize_t>(queue.size()) &&
                     queue == FFin;
      }
    }
    if (finEnQueue) {
      position = taille - FFin.size();
      ligne += FFin;
    }
    texte = std::move(ligne);
    FFinConnue = finEnQueue;
  }
  if (taille == 0) FFinConnue = !FFin.empty();
  if (!EcrireTout(FDescripteur, texte, position)) {
    FermerFichier();  // the next line opens it again, or another
    return;
  }
  FTailleConnue = position + texte.size();
}

TJournalHttpXml::TJournalHttpXml(StringView ANomTrace, StringView ANomFichier, StringView ABaliseRacine,
                                 StringView ANomXsl, core::Integer ATailleMaxMo, bool AModifiableADistance,
                                 StringView APrefixe)
    : TJournalHttp(ANomTrace, ANomFichier, ATailleMaxMo, AModifiableADistance, APrefixe),
      FRacine(ABaliseRacine.empty() ? StringView(u"journal") : ABaliseRacine),
      FXsl(ANomXsl) {}

namespace {

// A journal line: the hour and the escaped text between the format's marks,
// built in one string.
std::string LigneBalisee(std::string_view AAvant, std::string_view AHeure, std::string_view AEntre,
                         std::string_view ATexte, std::string_view AApres) {
  std::string r;
  r.reserve(AAvant.size() + AHeure.size() + AEntre.size() + ATexte.size() + AApres.size() + 16);
  r += AAvant;
  r += AHeure;
  r += AEntre;
  AjouterEchappeJournalHtml(ATexte, r);
  r += AApres;
  return r;
}

}  // namespace

std::string TJournalHttpXml::Debut() const {
  std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (!FXsl.empty()) r += "<?xml-stylesheet type=\"text/xsl\" href=\"" + platform::U8(EchapperHtml(FXsl)) + "\"?>\n";
  return r + "<" + platform::U8(FRacine) + ">\n";
}

std::string TJournalHttpXml::Ligne(std::string_view AHeure, std::string_view ATexte) const {
  return LigneBalisee("<ligne heure=\"", AHeure, "\">", ATexte, "</ligne>\n");
}

std::string TJournalHttpXml::Fin() const { return "</" + platform::U8(FRacine) + ">\n"; }

TJournalHttpHtml::TJournalHttpHtml(StringView ANomTrace, StringView ANomFichier, StringView AEntete, StringView APied,
                                   core::Integer ATailleMaxMo, bool AModifiableADistance, StringView APrefixe)
    : TJournalHttp(ANomTrace, ANomFichier, ATailleMaxMo, AModifiableADistance, APrefixe), FEntete(AEntete), FPied(APied) {}

String TJournalHttpHtml::ComposerDebutPageLog(bool ARequete) const {
  String r = u"<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><TITLE>" +
             EchapperHtml(GetNom()) + u"</TITLE></HEAD><BODY>\r\n";
  if (!FEntete.empty()) r += FEntete + u"\r\n";
  if (ARequete) r += u"<TABLE border=\"1\"><TR><TH>Heure</TH><TH>Requete</TH></TR>\r\n";
  return r;
}

std::string TJournalHttpHtml::Debut() const { return platform::U8(ComposerDebutPageLog(true)); }

std::string TJournalHttpHtml::Ligne(std::string_view AHeure, std::string_view ATexte) const {
  return LigneBalisee("<TR><TD>", AHeure, "</TD><TD>", ATexte, "</TD></TR>\r\n");
}

std::string TJournalHttpHtml::Fin() const { return "</TABLE>" + platform::U8(FPied) + "</BODY></HTML>\r\n"; }

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(StringView ANomTrace, StringView ANomFichier,
                                                           core::Integer ATailleMaxMo, bool AModifiableADistance,
                                                           StringView APrefixe)
    : TJournalHttp(ANomTrace, ANomFichier, ATailleMaxMo, AModifiableADistance, APrefixe) {}

void TJournalHttpPeriodiqueSimple::FormatterEtTracer(StringView AFormat, const std::vector<String>& AValeurs) {
  String r;
  size_t k = 0;
  for (size_t i = 0; i < AFormat.size(); ++i) {
    if (AFormat[i] == u'%' && i + 1 < AFormat.size()) {
      const char16_t c = AFormat[i + 1];
      if (c == u'%') { r.push_back(u'%'); ++i; continue; }
      if (c == u's' || c == u'd') {
        if (k < AValeurs.size()) r += AValeurs[k++];
        ++i;
        continue;
      }
    }
    r.push_back(AFormat[i]);
  }
  Tracer(r);
}

std::string TJournalHttpPeriodiqueSimple::Ligne(std::string_view AHeure, std::string_view ATexte) const {
  return std::string(AHeure) + " " + std::string(static_cast<size_t>(FIndentation), ' ') + EchapperJournal(ATexte) + "\n";
}

namespace {
struct EtatTrace {
  fs::path Programme = fs::current_path();
  fs::path Donnees = fs::current_path();
  bool Actif = true;
};
EtatTrace& GTrace() {
  static platform::EtatProcessus<EtatTrace> e("webserver.TraceTcpIp");
  return *e;
}
}  // namespace

void TTraceTcpIp::SetDossiers(const fs::path& AProgramme, const fs::path& ADonnees) {
  GTrace().Programme = AProgramme;
  GTrace().Donnees = ADonnees;
}
void TTraceTcpIp::SetActif(bool AActif) { GTrace().Actif = AActif; }

fs::path TTraceTcpIp::FichierDuJour(core::TDateTime ADate) {
  std::error_code ec;
  fs::path dossier = GTrace().Programme / "trace";
  fs::create_directories(dossier, ec);
  if (ec || ::access(dossier.c_str(), W_OK) != 0) {
    dossier = GTrace().Donnees / "trace";
    fs::create_directories(dossier, ec);
  }
  return dossier / (platform::U8(TexteJour(ADate)) + "tcpip.trace");
}

void TTraceTcpIp::Tracer(StringView ATexte) {
  if (!GTrace().Actif) return;
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  const std::string date = platform::U8(_THttpChaine::TDateTimeToString(false, maintenant)) + "\n";
  Ajouter(FichierDuJour(maintenant), date, TexteHeureUtf8(maintenant) + " " + EchapperJournal(platform::U8(ATexte)) + "\n", "");
}

}  // namespace webserver
