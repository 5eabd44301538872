#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"

#include <initializer_list>

namespace model::assessment {

namespace {

using core::String;
using core::StringView;

bool CommencePar(StringView ATexte, std::initializer_list<StringView> AFormes) {
  for (const StringView f : AFormes)
    if (ATexte.substr(0, f.size()) == f) return true;
  return false;
}

bool Contient(StringView ATexte, std::initializer_list<StringView> AFormes) {
  for (const StringView f : AFormes)
    if (ATexte.find(f) != StringView::npos) return true;
  return false;
}

// Blanks and control characters at both ends, as the labels' trim does.
String Rogner(StringView ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut] <= u' ') ++debut;
  while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
  return String(ATexte.substr(debut, fin - debut));
}

}  // namespace

String TXiCorrespondanceMetaMatiere::NormaliserLibelleMatiere(StringView L) {
  String r = Rogner(L);
  if (CommencePar(L, {u"FRANCAIS", u"Fran\u00E7ais", u"Francais", u"fran\u00E7ais", u"francais"})) r = u"FRANCAIS";
  if (CommencePar(L, {u"MATH", u"Math", u"math"})) r = u"MATHEMATIQUES";
  if (Contient(L, {u"LV1", u"lv1"})) r = u"LV1";
  if (Contient(L, {u"LV2", u"lv2"})) r = u"LV2";
  if (Contient(L, {u"LV3", u"lv3"})) r = u"LV3";
  if (Contient(L, {u"chimie", u"CHIMIE"})) r = u"PHYSIQUE-CHIMIE";
  if (Contient(L, {u"techno", u"TECHNO", u"technologie", u"TECHNOLOGIE"})) r = u"TECHNOLOGIE";
  return r;
}

core::Cardinal TXiCorrespondanceMetaMatiere::RechercheCorrespondanceDuLibelleMatiere(
    const String& ALibelleMatiere, TypeCorrespondanceMetaMatiere& ACorrespondanceMetaMatiere) {
  ACorrespondanceMetaMatiere.LibelleMatiere = TypeChaineCourte30(NormaliserLibelleMatiere(ALibelleMatiere));
  const core::Cardinal n = FIndexParLibelleMatiere->TrouverNumero(ACorrespondanceMetaMatiere, 1);
  if (n != 0) ACorrespondanceMetaMatiere = *Lire(n);
  return n;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeCorrespondanceMetaMatiere);
