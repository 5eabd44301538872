#include "desktop/rules/TexteComposant.h"

#include <string>

#include "platform/Collation.h"
#include "platform/Hexa.h"

namespace desktop::rules {

namespace {

// Nesting beyond this is refused rather than overflowing the stack.
constexpr int kProfondeurMax = 64;

bool EstLettre(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }
bool Egaux(core::StringView a, core::StringView b) { return platform::ComparerSansCasse(a, b) == 0; }

class TLecteur {
 public:
  explicit TLecteur(core::StringView t) : FT(t) {}

  TObjetComposant LireObjet(int AProfondeur) {
    if (AProfondeur > kProfondeurMax) Erreur("objets trop imbriqués");
    Blancs();
    const core::String mot = Identifiant();
    if (!Egaux(mot, u"object") && !Egaux(mot, u"inherited") && !Egaux(mot, u"inline")) Erreur("\"object\" attendu");
    TObjetComposant o;
    Blancs();
    core::String premier = Identifiant();
    Blancs();
    if (Voit(u':')) {
      ++FI;
      Blancs();
      o.Nom = std::move(premier);
      o.Classe = Identifiant();
    } else {
      o.Classe = std::move(premier);
    }
    for (;;) {
      Blancs();
      if (FI >= FT.size()) Erreur("\"end\" manquant");
      const size_t debut = FI;
      const core::String nom = NomPropriete();
      if (Egaux(nom, u"end")) return o;
      if (Egaux(nom, u"object") || Egaux(nom, u"inherited") || Egaux(nom, u"inline")) {
        FI = debut;
        o.Enfants.push_back(LireObjet(AProfondeur + 1));
        continue;
      }
      Blancs();
      if (!Voit(u'=')) Erreur("\"=\" attendu");
      ++FI;
      Blancs();
      o.Proprietes.push_back({nom, Valeur()});
    }
  }

  void Fin() {
    Blancs();
    if (FI < FT.size()) Erreur("texte après la fin de l'objet");
  }

 private:
  [[noreturn]] void Erreur(const char* AQuoi) const {
    size_t ligne = 1;
    for (size_t i = 0; i < FI && i < FT.size(); ++i)
      if (FT[i] == u'\n') ++ligne;
    throw ELectureTexteComposant("Texte de composant illisible, ligne " + std::to_string(ligne) + " : " + AQuoi);
  }
  bool Voit(char16_t c) const { return FI < FT.size() && FT[FI] == c; }
  void Blancs() {
    while (FI < FT.size() && (FT[FI] == u' ' || FT[FI] == u'\t' || FT[FI] == u'\r' || FT[FI] == u'\n')) ++FI;
  }
  core::String Identifiant() {
    if (FI >= FT.size() || !EstLettre(FT[FI])) Erreur("identifiant attendu");
    const size_t debut = FI;
    while (FI < FT.size() && (EstLettre(FT[FI]) || EstChiffre(FT[FI]))) ++FI;
    return core::String(FT.substr(debut, FI - debut));
  }
  core::String NomPropriete() {
    core::String n = Identifiant();
    while (Voit(u'.')) {
      ++FI;
      n += u'.';
      n += Identifiant();
    }
    return n;
  }
  TValeurComposant Valeur() {
    TValeurComposant v;
    if (FI >= FT.size()) Erreur("valeur attendue");
    const char16_t c = FT[FI];
    if (c == u'\'' || c == u'#') {
      v.Genre = TValeurComposant::TGenre::Chaine;
      v.Texte = Chaine();
    } else if (c == u'-' || c == u'+' || EstChiffre(c)) {
      v.Genre = TValeurComposant::TGenre::Entier;
      v.Entier = Entier();
    } else if (c == u'[') {
      v.Genre = TValeurComposant::TGenre::Ensemble;
      ++FI;
      Blancs();
      if (Voit(u']')) {
        ++FI;
        return v;
      }
      for (;;) {
        Blancs();
        v.Elements.push_back(Identifiant());
        Blancs();
        if (Voit(u']')) {
          ++FI;
          return v;
        }
        if (!Voit(u',')) Erreur("\",\" ou \"]\" attendu");
        ++FI;
      }
    } else if (c == u'{') {
      v.Genre = TValeurComposant::TGenre::Binaire;
      ++FI;
      int demi = -1;
      for (;;) {
        Blancs();
        if (FI >= FT.size()) Erreur("\"}\" manquant");
        if (FT[FI] == u'}') break;
        const int h = platform::ValeurChiffreHexa(FT[FI]);
        if (h < 0) Erreur("chiffre hexadécimal attendu");
        ++FI;
        if (demi < 0) {
          demi = h;
        } else {
          v.Octets += static_cast<char>(demi * 16 + h);
          demi = -1;
        }
      }
      if (demi >= 0) Erreur("nombre impair de chiffres hexadécimaux");
      ++FI;
    } else if (EstLettre(c)) {
      v.Genre = TValeurComposant::TGenre::Identifiant;
      v.Texte = NomPropriete();
    } else {
      Erreur("valeur attendue");
    }
    return v;
  }
  int64_t Entier() {
    bool negatif = false;
    if (Voit(u'-') || Voit(u'+')) negatif = FT[FI++] == u'-';
    if (FI >= FT.size() || !EstChiffre(FT[FI])) Erreur("chiffre attendu");
    uint64_t n = 0;
    while (FI < FT.size() && EstChiffre(FT[FI])) {
      n = n * 10 + static_cast<uint64_t>(FT[FI++] - u'0');
      if (n > (uint64_t{1} << 62)) Erreur("entier trop grand");
    }
    return negatif ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
  }
  // Quoted parts and #codes, any number of them, joined by "+" across lines.
  core::String Chaine() {
    core::String s;
    for (;;) {
      if (Voit(u'\'')) {
        ++FI;
        for (;;) {
          if (FI >= FT.size() || FT[FI] == u'\r' || FT[FI] == u'\n') Erreur("chaîne non terminée");
          if (FT[FI] == u'\'') {
            if (FI + 1 < FT.size() && FT[FI + 1] == u'\'') {
              s += u'\'';
              FI += 2;
              continue;
            }
            ++FI;
            break;
          }
          s += FT[FI++];
        }
      } else if (Voit(u'#')) {
        ++FI;
        if (FI >= FT.size() || !EstChiffre(FT[FI])) Erreur("code de caractère attendu");
        uint32_t code = 0;
        while (FI < FT.size() && EstChiffre(FT[FI])) {
          code = code * 10 + static_cast<uint32_t>(FT[FI++] - u'0');
          if (code > 0xFFFF) Erreur("code de caractère trop grand");
        }
        s += static_cast<char16_t>(code);
      } else {
        return s;
      }
      // A "+" joins the next part, possibly on the next line.
      const size_t avant = FI;
      Blancs();
      if (Voit(u'+')) {
        ++FI;
        Blancs();
        if (!Voit(u'\'') && !Voit(u'#')) Erreur("chaîne attendue après \"+\"");
      } else if (!Voit(u'\'') && !Voit(u'#')) {
        FI = avant;
        return s;
      }
    }
  }

  core::StringView FT;
  size_t FI = 0;
};

void Ecrire(core::String& s, const core::String& AValeur) { s += AValeur; }

void EcrireChaine(core::String& s, core::StringView t) {
  if (t.empty()) {
    s += u"''";
    return;
  }
  bool dansCitation = false;
  for (const char16_t c : t) {
    if (c >= 32 && c < 127) {
      if (!dansCitation) s += u'\'';
      dansCitation = true;
      s += c;
      if (c == u'\'') s += u'\'';
    } else {
      if (dansCitation) s += u'\'';
      dansCitation = false;
      s += u'#';
      const std::string n = std::to_string(static_cast<unsigned>(c));
      s.append(n.begin(), n.end());
    }
  }
  if (dansCitation) s += u'\'';
}

void EcrireObjet(core::String& s, const TObjetComposant& o, int AIndent) {
  const core::String marge(static_cast<size_t>(AIndent) * 2, u' ');
  s += marge + u"object ";
  if (!o.Nom.empty()) s += o.Nom + u": ";
  s += o.Classe + u"\r\n";
  for (const TProprieteComposant& p : o.Proprietes) {
    s += marge + u"  " + p.Nom + u" = ";
    const TValeurComposant& v = p.Valeur;
    switch (v.Genre) {
      case TValeurComposant::TGenre::Chaine: EcrireChaine(s, v.Texte); break;
      case TValeurComposant::TGenre::Entier: {
        const std::string n = std::to_string(v.Entier);
        s.append(n.begin(), n.end());
        break;
      }
      case TValeurComposant::TGenre::Identifiant: Ecrire(s, v.Texte); break;
      case TValeurComposant::TGenre::Ensemble:
        s += u'[';
        for (size_t i = 0; i < v.Elements.size(); ++i) s += (i ? u", " : u"") + v.Elements[i];
        s += u']';
        break;
      case TValeurComposant::TGenre::Binaire: {
        s += u'{';
        const size_t debut = s.size();
        s.resize(debut + 2 * v.Octets.size());
        platform::EcrireHexa(v.Octets.data(), v.Octets.size(), true, s.data() + debut);
        s += u'}';
        break;
      }
    }
    s += u"\r\n";
  }
  for (const TObjetComposant& e : o.Enfants) EcrireObjet(s, e, AIndent + 1);
  s += marge + u"end\r\n";
}

}  // namespace

const TValeurComposant* TObjetComposant::Propriete(core::StringView ANom) const {
  for (const TProprieteComposant& p : Proprietes)
    if (Egaux(p.Nom, ANom)) return &p.Valeur;
  return nullptr;
}

TObjetComposant LireTexteComposant(core::StringView ATexte) {
  TLecteur l(ATexte);
  TObjetComposant o = l.LireObjet(0);
  l.Fin();
  return o;
}

core::String EcrireTexteComposant(const TObjetComposant& AObjet) {
  core::String s;
  EcrireObjet(s, AObjet, 0);
  return s;
}

}  // namespace desktop::rules
