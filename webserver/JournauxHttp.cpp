#include "webserver/JournauxHttp.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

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

TJournalHttp::~TJournalHttp() { std::erase(GJournaux(), static_cast<IAdministrationJournal*>(this)); }

void TJournalHttp::SetDossierDonnees(const fs::path& ADossier) { GDossierDonnees() = ADossier; }
fs::path TJournalHttp::DossierDonnees() { return GDossierDonnees(); }
std::vector<IAdministrationJournal*> TJournalHttp::Journaux() { return GJournaux(); }

fs::path TJournalHttp::FichierDuJour(core::TDateTime ADate) const {
  uintmax_t total = 0;
  return FichierDuJour(ADate, total);
}

fs::path TJournalHttp::FichierDuJour(core::TDateTime ADate, uintmax_t& ATotal) const {
  ATotal = 0;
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
    if (ec) break;
    ATotal += taille;
    if (taille < limite) break;
    courant = base.parent_path() / (base.stem().string() + "-" + std::to_string(n) + base.extension().string());
  }
  return courant;
}

fs::path TJournalHttp::GetFichierCourant() const { return FichierDuJour(platform::HorlogeCourante().Maintenant()); }

void TJournalHttp::Ecrire(StringView ALigne) {
  if (FActif) EcrireUtf8(platform::U8(ALigne));
}

void TJournalHttp::EcrireUtf8(std::string_view ALigne) {
  if (!FActif) return;
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  uintmax_t total = 0;
  const fs::path fichier = FichierDuJour(maintenant, total);
  const std::string ligne = Ligne(platform::U8(TexteHeure(maintenant)), ALigne);
  // A day's files together stay under the total: what comes beyond it waits
  // for the next day rather than fill the disk.
  const uintmax_t plafond = static_cast<uintmax_t>(GetTailleTotaleMaxMo()) * 1024 * 1024;
  if (plafond > 0 && total + ligne.size() > plafond) return;
  Ajouter(fichier, Debut(), ligne, Fin());
}

TJournalHttpXml::TJournalHttpXml(StringView ANomTrace, StringView ANomFichier, StringView ABaliseRacine,
                                 StringView ANomXsl, core::Integer ATailleMaxMo, bool AModifiableADistance,
                                 StringView APrefixe)
    : TJournalHttp(ANomTrace, ANomFichier, ATailleMaxMo, AModifiableADistance, APrefixe),
      FRacine(ABaliseRacine.empty() ? StringView(u"journal") : ABaliseRacine),
      FXsl(ANomXsl) {}

std::string TJournalHttpXml::Debut() const {
  std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (!FXsl.empty()) r += "<?xml-stylesheet type=\"text/xsl\" href=\"" + platform::U8(EchapperHtml(FXsl)) + "\"?>\n";
  return r + "<" + platform::U8(FRacine) + ">\n";
}

std::string TJournalHttpXml::Ligne(std::string_view AHeure, std::string_view ATexte) const {
  return "<ligne heure=\"" + std::string(AHeure) + "\">" + EchapperHtmlUtf8(EchapperJournal(ATexte)) + "</ligne>\n";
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
  return "<TR><TD>" + std::string(AHeure) + "</TD><TD>" + EchapperHtmlUtf8(EchapperJournal(ATexte)) + "</TD></TR>\r\n";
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
  static EtatTrace e;
  return e;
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
  Ajouter(FichierDuJour(maintenant), date, platform::U8(TexteHeure(maintenant)) + " " + EchapperJournal(platform::U8(ATexte)) + "\n", "");
}

}  // namespace webserver
