#include "business/people/VlqRelationInspecteurDiscipline.h"

#include <algorithm>
#include <set>

#include "model/shared/TableQdr_Professeur.h"

namespace business::people {

namespace {

model::assessment::TXiRelationInspecteurDiscipline* Relations(const char* AOperation) {
  return BaseXiVlqCourante(AOperation).XiRelationInspecteurDiscipline();
}

TListeCardinal EnListe(const TCardinalDynArray& ANumeros) { return TListeCardinal(ANumeros.begin(), ANumeros.end()); }

}  // namespace

bool TRelationInspecteurDiscipline::Existe(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline) {
  return GetArticleNumero(ANumeroInspecteur, ANumeroDiscipline) != 0;
}

Cardinal TRelationInspecteurDiscipline::GetArticleNumero(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline) {
  auto* relations = Relations("TRelationInspecteurDiscipline.GetArticleNumero");
  if (!relations) return 0;
  const Cardinal n = relations->NumeroArticleDInspecteurEtDiscipline(ANumeroInspecteur, ANumeroDiscipline);
  const TypeRelationInspecteurDiscipline* r = n ? relations->Lire(n) : nullptr;
  return r && r->NumeroInspecteur == ANumeroInspecteur && r->NumeroDiscipline == ANumeroDiscipline ? n : 0;
}

void TRelationInspecteurDiscipline::GetListeArticlesDInspecteur(Cardinal ANumeroInspecteur, TListeCardinal& AListe) {
  auto* relations = Relations("TRelationInspecteurDiscipline.GetListeArticlesDInspecteur");
  AListe = relations ? EnListe(relations->NumerosArticlesDInspecteurNumero(ANumeroInspecteur)) : TListeCardinal{};
}

void TRelationInspecteurDiscipline::GetListeDisciplineDInspecteur(Cardinal ANumeroInspecteur, TListeCardinal& AListe) {
  auto* relations = Relations("TRelationInspecteurDiscipline.GetListeDisciplineDInspecteur");
  AListe.clear();
  if (!relations) return;
  for (const Cardinal d : relations->NumerosDisciplinesDInspecteurNumero(ANumeroInspecteur))
    if (d != 0 && std::find(AListe.begin(), AListe.end(), d) == AListe.end()) AListe.push_back(d);
}

void TRelationInspecteurDiscipline::GetListeArticlesDeDiscipline(Cardinal ANumeroDiscipline, TListeCardinal& AListe) {
  auto* relations = Relations("TRelationInspecteurDiscipline.GetListeArticlesDeDiscipline");
  AListe = relations ? EnListe(relations->NumerosArticlesDeDisciplineNumero(ANumeroDiscipline)) : TListeCardinal{};
}

bool TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(Cardinal ANumeroProfesseur,
                                                                                         Cardinal ANumeroInspecteur) {
  if (ANumeroProfesseur == 0 || ANumeroInspecteur == 0) return false;
  auto* profs = BaseXiVlqCourante("LeProfesseurFaitPartieDesProfsInspectesParLInspecteur").XiProfesseur();
  TListeCardinal disciplines;
  GetListeDisciplineDInspecteur(ANumeroInspecteur, disciplines);
  std::set<Cardinal> inspectes;
  for (const Cardinal d : disciplines)
    for (const Cardinal p : profs->NumerosArticlesDeDisciplineNumero(d)) inspectes.insert(p);
  return inspectes.count(ANumeroProfesseur) != 0;
}

}  // namespace business::people
