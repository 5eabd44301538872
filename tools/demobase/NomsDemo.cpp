#include "tools/demobase/NomsDemo.h"

#include "platform/Texte.h"

namespace demobase {

namespace {

const char16_t* const kDebuts[] = {u"Mar", u"Tob", u"Ver", u"Lan", u"Dur", u"Bel", u"Cor", u"Fal", u"Gar", u"Hel",
                                   u"Jor", u"Ker", u"Lor", u"Mor", u"Nav", u"Pel", u"Quin", u"Ros", u"Sal", u"Tal",
                                   u"Val", u"Bran", u"Cler", u"Dro", u"Fren", u"Gri", u"Plo", u"Tre", u"Bro", u"Mal"};
const char16_t* const kMilieux[] = {u"e", u"a", u"i", u"o", u"ou", u"an", u"er", u"el", u"in", u"ar", u"on", u"eu"};
const char16_t* const kFins[] = {u"lin", u"rache", u"zac", u"mont", u"vel", u"det", u"ron", u"geat", u"mier", u"bert",
                                 u"taud", u"chon", u"lard", u"vin", u"nel", u"quet", u"sse", u"gny", u"lot", u"rieux"};
// Common given names, no surname attached.
const char16_t* const kPrenomsF[] = {u"Emma",  u"Louise", u"Jade",  u"Alice", u"Chloé", u"Lina",  u"Léa",
                                     u"Manon", u"Julia",  u"Zoé",   u"Inès",  u"Sarah", u"Camille", u"Anna",
                                     u"Eva",   u"Lola",   u"Clara", u"Nina",  u"Lucie", u"Marie"};
const char16_t* const kPrenomsM[] = {u"Gabriel", u"Louis", u"Raphaël", u"Jules", u"Adam",  u"Lucas", u"Léo",
                                     u"Hugo",    u"Arthur", u"Nathan", u"Liam",  u"Ethan", u"Paul",  u"Tom",
                                     u"Sacha",   u"Noah",  u"Théo",    u"Enzo",  u"Victor", u"Marius"};
const char16_t* const kVoies[] = {u"rue", u"avenue", u"allée", u"chemin", u"place", u"impasse"};
const char16_t* const kArticles[] = {u"des ", u"du ", u"de la ", u"de l'Orme ", u""};

String Syllabes(TAleaDemo& AAlea, int ANombre) {
  String s = AAlea.Choisir(kDebuts);
  for (int i = 2; i < ANombre; ++i) s += AAlea.Choisir(kMilieux);
  s += AAlea.Choisir(kFins);
  return s;
}

String Nombre(uint64_t AValeur, int AChiffres) {
  String s = platform::U16(std::to_string(AValeur));
  while (static_cast<int>(s.size()) < AChiffres) s.insert(s.begin(), u'0');
  return s;
}

}  // namespace

String Patronyme(TAleaDemo& AAlea) { return Syllabes(AAlea, AAlea.Chance(1, 4) ? 3 : 2); }

String Prenom(TAleaDemo& AAlea, bool AFeminin) {
  return AFeminin ? AAlea.Choisir(kPrenomsF) : AAlea.Choisir(kPrenomsM);
}

String NomVille(TAleaDemo& AAlea) {
  String v = Syllabes(AAlea, 2);
  if (AAlea.Chance(1, 3)) v += u"-sur-" + Syllabes(AAlea, 2);
  return v;
}

String Adresse(TAleaDemo& AAlea) {
  return Nombre(AAlea.Entier(120) + 1, 1) + u" " + AAlea.Choisir(kVoies) + u" " + AAlea.Choisir(kArticles) +
         Syllabes(AAlea, 2) + u"s";
}

String NomEtablissement(TAleaDemo& AAlea, bool ALycee) {
  return String(ALycee ? u"Cité scolaire " : u"Collège ") + u"Les " + Syllabes(AAlea, 2) + u"s";
}

String CodeEtablissement(TAleaDemo& AAlea) {
  return u"000" + Nombre(AAlea.Entier(10000), 4) + static_cast<char16_t>(u'A' + AAlea.Entier(26));
}

String Plier(const String& ATexte) {
  String r;
  for (char16_t c : ATexte) {
    switch (c) {
      case u'é': case u'è': case u'ê': case u'ë': case u'É': c = u'e'; break;
      case u'à': case u'â': c = u'a'; break;
      case u'ï': case u'î': c = u'i'; break;
      case u'ô': c = u'o'; break;
      case u'ù': case u'û': case u'ü': c = u'u'; break;
      case u'ç': c = u'c'; break;
      default: break;
    }
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c >= u'a' && c <= u'z') r += c;
  }
  return r;
}

String Courriel(const String& APrenom, const String& ANom, const String& ADomaine) {
  return Plier(APrenom) + u"." + Plier(ANom) + u"@" + Plier(ADomaine) + u".invalid";
}

String Telephone(TAleaDemo& AAlea) {
  const uint64_t n = AAlea.Entier(10000);
  return u"01 99 00 " + Nombre(n / 100, 2) + u" " + Nombre(n % 100, 2);
}

}  // namespace demobase
