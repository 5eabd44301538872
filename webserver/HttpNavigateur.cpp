#include "webserver/HttpNavigateur.h"

#include "platform/Texte.h"

namespace webserver {

using core::String;
using core::StringView;

namespace {

// The version that follows a marker: digits and dots ("_" read as ".").
String VersionApres(StringView ua, StringView marqueur) {
  const size_t p = ua.find(marqueur);
  if (p == StringView::npos) return {};
  String v;
  for (size_t i = p + marqueur.size(); i < ua.size(); ++i) {
    const char16_t c = ua[i];
    if (c >= u'0' && c <= u'9') v.push_back(c);
    else if ((c == u'.' || c == u'_') && !v.empty()) v.push_back(u'.');
    else break;
  }
  while (!v.empty() && v.back() == u'.') v.pop_back();
  return v;
}

bool Contient(StringView ua, StringView m) { return ua.find(m) != StringView::npos; }

}  // namespace

String HtmlEchappe(StringView s) {
  String r;
  for (char16_t c : s) {
    switch (c) {
      case u'<': r += u"&lt;"; break;
      case u'>': r += u"&gt;"; break;
      case u'&': r += u"&amp;"; break;
      case u'"': r += u"&quot;"; break;
      default: r.push_back(c);
    }
  }
  return r;
}

std::vector<TypeNavigateurCompatibilite>& _THttpNavigateur::Table() {
  static std::vector<TypeNavigateurCompatibilite> table;
  return table;
}

TypeUserAgent _THttpNavigateur::GetUserAgent(StringView ua) {
  TypeUserAgent r;
  r.UserAgentString = String(ua);
  using N = TypeGenreNomNavigateur;
  // Order matters: most agents also claim the engines they derive from.
  struct Regle {
    const char16_t* Marqueur;
    N Nom;
    const char16_t* MarqueurVersion;
  };
  static const Regle regles[] = {
      {u"OPR/", N::Opera, u"OPR/"},           {u"Opera", N::Opera, u"Version/"},
      {u"Iceweasel/", N::Iceweasel, u"Iceweasel/"}, {u"Camino/", N::Camino, u"Camino/"},
      {u"Firefox/", N::Firefox, u"Firefox/"}, {u"Chrome/", N::Chrome, u"Chrome/"},
      {u"CriOS/", N::Chrome, u"CriOS/"},      {u"MSIE ", N::Explorer, u"MSIE "},
      {u"Trident/", N::Explorer, u"rv:"},     {u"Safari/", N::Safari, u"Version/"},
  };
  for (const auto& regle : regles) {
    if (!Contient(ua, regle.Marqueur)) continue;
    r.NomNavigateur = regle.Nom;
    r.VersionNavigateur = VersionApres(ua, regle.MarqueurVersion);
    if (r.VersionNavigateur.empty() && regle.Nom == N::Opera) r.VersionNavigateur = VersionApres(ua, u"Opera/");
    break;
  }
  using S = TypeGenreNomSysteme;
  if (Contient(ua, u"Android")) {
    r.NomSysteme = S::Android;
    r.VersionSysteme = VersionApres(ua, u"Android ");
  } else if (Contient(ua, u"Windows")) {
    r.NomSysteme = S::Windows;
    r.VersionSysteme = VersionApres(ua, u"Windows NT ");
  } else if (Contient(ua, u"Macintosh") || Contient(ua, u"Mac OS") || Contient(ua, u"iPhone") ||
             Contient(ua, u"iPad")) {
    r.NomSysteme = S::Mac;
    r.VersionSysteme = VersionApres(ua, u"Mac OS X ");
    if (r.VersionSysteme.empty()) r.VersionSysteme = VersionApres(ua, u" OS ");
  } else if (Contient(ua, u"Linux") || Contient(ua, u"X11")) {
    r.NomSysteme = S::Linux;
  }
  return r;
}

String _THttpNavigateur::NomNavigateur(TypeGenreNomNavigateur A) {
  static const char16_t* noms[] = {u"Inconnu", u"Explorer", u"Firefox", u"Chrome", u"Safari", u"Camino", u"Iceweasel", u"Opera"};
  return noms[static_cast<int>(A)];
}

String _THttpNavigateur::NomSysteme(TypeGenreNomSysteme A) {
  static const char16_t* noms[] = {u"Inconnu", u"Windows", u"Mac", u"Linux", u"Android"};
  return noms[static_cast<int>(A)];
}

int _THttpNavigateur::ComparerVersions(StringView A, StringView B) {
  auto partie = [](StringView s, size_t& i) {
    uint64_t v = 0;
    for (; i < s.size() && s[i] != u'.'; ++i)
      if (s[i] >= u'0' && s[i] <= u'9' && v < 100000000) v = v * 10 + static_cast<uint64_t>(s[i] - u'0');
    ++i;
    return v;
  };
  size_t i = 0, j = 0;
  while (i < A.size() || j < B.size()) {
    const uint64_t a = partie(A, i), b = partie(B, j);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

void _THttpNavigateur::AjouterNavigateurCompatibilite(core::Integer AEspace, TypeGenreNomSysteme ASysteme, bool AAfficher,
                                                      StringView ACommentaire, StringView AUrl, StringView AVersion,
                                                      TypeNiveauCompatibilite ANiveau, TypeGenreNomNavigateur ANavigateur) {
  Table().push_back({AEspace, ASysteme, ANavigateur, ANiveau, String(AVersion), String(AUrl), String(ACommentaire), AAfficher});
}

void _THttpNavigateur::ViderNavigateursCompatibilite() { Table().clear(); }

TypeNiveauCompatibilite _THttpNavigateur::GetNiveauCompatibilite(StringView AUserAgent, core::Integer AEspace) {
  const TypeUserAgent ua = GetUserAgent(AUserAgent);
  bool partiel = false;
  for (const auto& row : Table()) {
    if (row.GenreEspace != AEspace || row.NomSysteme != ua.NomSysteme || row.NomNavigateur != ua.NomNavigateur) continue;
    if (ua.VersionNavigateur.empty() || ComparerVersions(ua.VersionNavigateur, row.Version) < 0) continue;
    if (row.NiveauCompatibilite == TypeNiveauCompatibilite::Compatible) return TypeNiveauCompatibilite::Compatible;
    if (row.NiveauCompatibilite == TypeNiveauCompatibilite::CompatiblePartiellement) partiel = true;
  }
  return partiel ? TypeNiveauCompatibilite::CompatiblePartiellement : TypeNiveauCompatibilite::Incompatible;
}

String _THttpNavigateur::ComposeLigneNavigateurCompatible(core::Integer AEspace, TypeGenreNomSysteme ASysteme,
                                                          StringView ATitre, TypeNiveauCompatibilite ANiveau) {
  String lignes;
  for (const auto& row : Table()) {
    if (!row.AfficherSurPage || row.GenreEspace != AEspace || row.NomSysteme != ASysteme ||
        row.NiveauCompatibilite != ANiveau)
      continue;
    lignes += u"&nbsp;-&nbsp;";
    const String nom = NomNavigateur(row.NomNavigateur);
    if (!row.Url.empty())
      lignes += u"<a href=\"" + HtmlEchappe(row.Url) + u"\" target=\"_blank\">" + nom + u"</a>";
    else
      lignes += nom;
    lignes += u" version " + row.Version + u" et suivantes";
    if (!row.Commentaire.empty()) lignes += u" (" + row.Commentaire + u")";
    lignes += u"<BR>";
  }
  if (lignes.empty()) return {};
  return u"<table><tr><td>" + String(ATitre) + u"</td></tr><tr><td>" + lignes + u"</td></tr></table>";
}

}  // namespace webserver
