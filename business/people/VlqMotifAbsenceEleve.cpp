#include "business/people/VlqMotifAbsenceEleve.h"

#include "core/Chaines.h"

namespace business::people {

namespace {

using model::schoollife::TXiMotifAbsenceEleve;

const TypeMotifAbsenceEleve* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiMotifAbsenceEleve* t = BaseXiVlqCourante(AOperation).XiMotifAbsenceEleve();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

String Rogne(const String& ATexte) {
  String r = ATexte;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
  return r;
}

}  // namespace

Cardinal TMotifAbsenceEleve::GetArticleNumero(const TypeMotifAbsenceEleve& AArticle) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AArticle);
}

Cardinal TMotifAbsenceEleve::GetArticleNumero(Cardinal A_IBase, const TypeMotifAbsenceEleve& AArticle) {
  TXiMotifAbsenceEleve* t = BaseXiVlqDeRang(A_IBase, "TMotifAbsenceEleve.GetArticleNumero").XiMotifAbsenceEleve();
  if (!t) return 0;
  const String libelle = Rogne(String(AArticle.Libelle));
  return ChercherParLibelle(t, t->IndexParLibelle(), AArticle, 1, [&](const TypeMotifAbsenceEleve& r) {
    return Rogne(String(r.Libelle)) == libelle;
  });
}

Cardinal TMotifAbsenceEleve::GetCouleur(Cardinal ANumero) {
  const TypeMotifAbsenceEleve* m = Lire("TMotifAbsenceEleve.GetCouleur", ANumero);
  return m ? static_cast<Cardinal>(m->Couleur) : kCouleurBlanche;
}

bool MotifEstUneDispense(Cardinal ANumeroMotif) {
  const TypeMotifAbsenceEleve* m = Lire("MotifEstUneDispense", ANumeroMotif);
  return m && m->Dispense;
}

String StrLibelleMotifAbsence(Cardinal ANumeroMotif) {
  const TypeMotifAbsenceEleve* m = Lire("StrLibelleMotifAbsence", ANumeroMotif);
  return m ? String(m->Libelle) : String();
}

}  // namespace business::people
