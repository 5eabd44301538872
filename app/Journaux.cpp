#include "app/Journaux.h"

#include <algorithm>
#include <cinttypes>
#include <fstream>
#include <sstream>

#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Syslog.h"
#include "platform/Texte.h"

namespace app {

namespace fs = std::filesystem;
using core::String;
using core::StringView;

namespace {

fs::path& Repertoire() {
  static fs::path r = fs::path("Journaux");
  return r;
}

std::string Deux(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

std::string TexteDate(core::TDateTime d) {
  int a, m, j;
  platform::DecoderDate(d, a, m, j);
  return std::to_string(a) + "-" + Deux(m) + "-" + Deux(j);
}

std::string TexteHeure(core::TDateTime d) {
  int h, mi, s, ms;
  platform::DecoderHeure(d, h, mi, s, ms);
  char b[16];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d.%03d", h, mi, s, ms);
  return b;
}

std::string EchapperHtml(StringView t) {
  std::string r;
  for (char c : platform::Utf16VersUtf8(t)) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      case '\n': r += "<br>"; break;
      case '\r': break;
      default: r += c;
    }
  }
  return r;
}

// A journal line never spans lines: an embedded break would forge entries.
std::string UneLigne(StringView t) {
  std::string r = platform::Utf16VersUtf8(t);
  std::replace(r.begin(), r.end(), '\n', ' ');
  std::replace(r.begin(), r.end(), '\r', ' ');
  return r;
}

std::vector<std::unique_ptr<TCustomJournal>>& Registre() {
  static std::vector<std::unique_ptr<TCustomJournal>> r;
  return r;
}

}  // namespace

void DefinirRepertoireJournaux(const fs::path& r) { Repertoire() = r; }
fs::path RepertoireJournaux() { return Repertoire(); }

fs::path CheminJournalDuJour(StringView nom, StringView ext, core::TDateTime d, const fs::path& racine) {
  const std::string jour = TexteDate(d);
  return (racine.empty() ? Repertoire() : racine) / jour.substr(0, 7) / (jour + " " + platform::Utf16VersUtf8(nom) + platform::Utf16VersUtf8(ext));
}

String FormaterTexte(StringView f, const std::vector<TypeArgumentFormat>& args) {
  String r;
  size_t suivant = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != u'%') {
      r += f[i];
      continue;
    }
    const size_t debut = i;
    if (i + 1 < f.size() && f[i + 1] == u'%') {
      r += u'%';
      ++i;
      continue;
    }
    size_t k = i + 1;
    size_t index = suivant;
    size_t n = 0;
    bool chiffres = false;
    while (k < f.size() && f[k] >= u'0' && f[k] <= u'9') {
      n = n * 10 + (f[k] - u'0');
      ++k;
      chiffres = true;
    }
    if (chiffres && k < f.size() && f[k] == u':') {
      index = n;
      ++k;
    } else {
      k = i + 1;
    }
    int precision = -1;
    if (k < f.size() && f[k] == u'.') {
      precision = 0;
      ++k;
      while (k < f.size() && f[k] >= u'0' && f[k] <= u'9') precision = precision * 10 + (f[k++] - u'0');
    }
    if (k >= f.size() || index >= args.size()) {
      r += f.substr(debut, (k < f.size() ? k + 1 : k) - debut);
      i = k < f.size() ? k : f.size();
      continue;
    }
    const char16_t type = f[k];
    const auto& a = args[index];
    char b[64] = {};
    String texte;
    if (type == u's') {
      if (auto s = std::get_if<String>(&a)) texte = *s;
      else if (auto e = std::get_if<core::Int64>(&a)) texte = platform::U16(std::to_string(*e));
      else texte = platform::U16(std::to_string(std::get<double>(a)));
    } else if (type == u'd' || type == u'u' || type == u'x' || type == u'X') {
      core::Int64 v = 0;
      if (auto e = std::get_if<core::Int64>(&a)) v = *e;
      else if (auto d = std::get_if<double>(&a)) v = static_cast<core::Int64>(*d);
      if (type == u'd' || type == u'u') std::snprintf(b, sizeof b, "%" PRId64, v);
      else std::snprintf(b, sizeof b, type == u'x' ? "%" PRIx64 : "%" PRIX64, static_cast<uint64_t>(v));
      texte = platform::U16(b);
    } else if (type == u'f' || type == u'g' || type == u'n') {
      double v = 0;
      if (auto d = std::get_if<double>(&a)) v = *d;
      else if (auto e = std::get_if<core::Int64>(&a)) v = static_cast<double>(*e);
      std::snprintf(b, sizeof b, "%.*f", precision < 0 ? 2 : precision, v);
      texte = platform::U16(b);
    } else {
      r += f.substr(debut, k + 1 - debut);
      i = k;
      continue;
    }
    r += texte;
    suivant = index + 1;
    i = k;
  }
  return r;
}

// ---- TFichierJournalQuotidien

TFichierJournalQuotidien::~TFichierJournalQuotidien() { Fermer(); }

void TFichierJournalQuotidien::Fermer() {
  if (FFichier) std::fclose(FFichier);
  FFichier = nullptr;
  FChemin.clear();
}

void TFichierJournalQuotidien::Vider() {
  if (FFichier) std::fflush(FFichier);
}

bool TFichierJournalQuotidien::Ecrire(const std::string& octets, const std::string& entete) {
  const fs::path chemin =
      FFichierFixe.empty() ? CheminJournalDuJour(FNom, FExtension, platform::HorlogeCourante().Maintenant(), FRacine) : FFichierFixe;
  if (chemin != FChemin || !FFichier) {
    Fermer();
    std::error_code ec;
    fs::create_directories(chemin.parent_path(), ec);
    FFichier = std::fopen(chemin.c_str(), "abe");
    if (!FFichier) return false;
    FChemin = chemin;
    if (!entete.empty() && std::ftell(FFichier) == 0) std::fwrite(entete.data(), 1, entete.size(), FFichier);
  }
  const bool ok = std::fwrite(octets.data(), 1, octets.size(), FFichier) == octets.size();
  return std::fflush(FFichier) == 0 && ok;
}

// ---- TCustomJournal

TCustomJournal::TCustomJournal(String ANom) : FNom(ANom), FFichier(std::move(ANom), u".txt") {}
TCustomJournal::~TCustomJournal() = default;

TCustomJournal* TCustomJournal::Chercher(const String& n) {
  for (auto& j : Registre())
    if (j->Nom() == n) return j.get();
  return nullptr;
}

TCustomJournal& TCustomJournal::Enregistrer(std::unique_ptr<TCustomJournal> j) {
  Registre().push_back(std::move(j));
  return *Registre().back();
}

void TCustomJournal::LibererJournaux() { Registre().clear(); }

void TCustomJournal::ViderTampons() {
  for (auto& j : Registre()) j->FFichier.Vider();
}

void TCustomJournal::EcrireLigne(const std::string& l) {
  if (FActif) FFichier.Ecrire(l + "\r\n");
}

void TCustomJournal::Tracer(StringView t) {
  if (!FActif) return;
  EcrireLigne(t.empty() ? std::string()
                        : TexteHeure(platform::HorlogeCourante().Maintenant()) + " " + std::string(FRetrait, ' ') +
                              UneLigne(t));
}

void TCustomJournal::Tracer(StringView c, StringView t) {
  if (!FActif) return;
  EcrireLigne(TexteHeure(platform::HorlogeCourante().Maintenant()) + " [" + UneLigne(c) + "] " +
              std::string(FRetrait, ' ') + UneLigne(t));
}

// ---- TTraceSimple

TTraceSimple& TTraceSimple::Create(const String& n, const fs::path& f) {
  TTraceSimple& t = GetJournal<TTraceSimple>(n);
  if (!f.empty()) t.SetFichierFixe(f);
  return t;
}

TTraceSimple* TTraceSimple::Trouver(const String& n) { return dynamic_cast<TTraceSimple*>(Chercher(n)); }

void TTraceSimple::Tracer(const String& n, StringView t) {
  if (TTraceSimple* s = Trouver(n)) s->TCustomJournal::Tracer(t);
}

void TTraceSimple::FormatterEtTracer(const String& n, StringView f, const std::vector<TypeArgumentFormat>& a) {
  TTraceSimple* s = Trouver(n);
  if (s && s->GetActif()) s->TCustomJournal::Tracer(FormaterTexte(f, a));
}

// ---- TJournalEvenementsHTML

TJournalEvenementsHTML::TJournalEvenementsHTML(const fs::path& rep, String nom, String sousRep)
    : FNomJournal(std::move(nom)) {
  String n = FNomJournal;
  if (!sousRep.empty()) {
    // The sub-folder becomes part of the name: the month folders stay the
    // one layout of every journal.
    n = sousRep + u" " + n;
  }
  FFichier = std::make_unique<TFichierJournalQuotidien>(n, u".html", rep);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

void TJournalEvenementsHTML::DeclarerCategorie(const TypeCategorie& c) { FCategories[c.Nom] = c; }

bool TJournalEvenementsHTML::AjouterEvenement(StringView cat, StringView prio, core::Integer niveau, StringView message,
                                              StringView titre) {
  if (!FActif) return false;
  auto it = FCategories.find(String(cat));
  const core::Integer activation = it == FCategories.end() ? 1 : it->second.NiveauActivation;
  if (activation < niveau) return false;
  const core::TDateTime d = platform::HorlogeCourante().Maintenant();
  const std::string entete = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EchapperHtml(FNomJournal) +
                             "</title></head><body>\n<table border=\"1\">\n"
                             "<tr><th>Date</th><th>Cat\xC3\xA9gorie</th><th>Priorit\xC3\xA9</th><th>Titre</th><th>Message</th></tr>\n";
  const std::string ligne = "<tr><td>" + TexteDate(d) + " " + TexteHeure(d) + "</td><td>" + EchapperHtml(cat) +
                            "</td><td>" + EchapperHtml(prio) + "</td><td>" + EchapperHtml(titre) + "</td><td>" +
                            EchapperHtml(message) + "</td></tr>\n";
  return FFichier->Ecrire(ligne, entete);
}

fs::path TJournalEvenementsHTML::NomFichier() const { return FFichier->CheminCourant(); }

std::string TJournalEvenementsHTML::Contenu() const {
  std::string s;
  if (!NomFichier().empty()) platform::LireFichier(NomFichier(), s);
  return s;
}

fs::path TJournalEvenementsHTML::Afficher() const {
  if (NomFichier().empty()) return {};
  const fs::path cible = platform::RepertoireTemporaire() / (NomFichier().stem().string() + ".html");
  std::string err;
  if (!platform::EcrireFichierAtomique(cible, Contenu(), true, err)) return {};
  return cible;
}

// ---- TJournauxEvenements

TJournauxEvenements::TJournauxEvenements(String nom, bool syslog)
    : core::TObjetInterfacable(true), FHtml(std::make_unique<TJournalEvenementsHTML>(fs::path(), nom, u"")), FAvecSyslog(syslog) {}

TJournauxEvenements::~TJournauxEvenements() = default;

bool TJournauxEvenements::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IJournauxEvenements>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

void TJournauxEvenements::AjouterEvenement(StringView source, StringView prio, core::Integer niveau, StringView detail,
                                           StringView titre) {
  FHtml->AjouterEvenement(source, prio, niveau, detail, titre);
  if (!FAvecSyslog) return;
  const platform::NiveauSyslog n = prio == kPrioriteAnomalie        ? platform::NiveauSyslog::Erreur
                                   : prio == kPrioriteAvertissement ? platform::NiveauSyslog::Avertissement
                                                                    : platform::NiveauSyslog::Information;
  platform::EcrireSyslog(n, source, titre, detail);
}

fs::path TJournauxEvenements::NomFichierJournal(core::Integer i) { return i == 0 ? FHtml->NomFichier() : fs::path(); }

std::string TJournauxEvenements::ContenuJournal(core::Integer i) { return i == 0 ? FHtml->Contenu() : std::string(); }

}  // namespace app
