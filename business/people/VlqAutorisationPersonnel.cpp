#include "business/people/VlqAutorisationPersonnel.h"

#include "model/shared/TableQdr_Personnel.h"

namespace business::people {

namespace {

namespace sh = model::shared;
using sh::TypeRubriqueAutorisation;
using TDroit = bool (*)(const TypeRubriqueAutorisation&);

// The web element of the staff member's profile, read with TryGet; false
// when either row is missing.
bool DroitWeb(Cardinal ANumeroPersonnel, TDroit ADroit) {
  const TBaseXiVlq& b = BaseXiVlqCourante("TAutorisationPersonnel.LaPersonneEst");
  sh::TypePersonnel personnel;
  sh::TypeAutorisationPersonnel profil;
  if (!b.XiPersonnel() || !b.XiAutorisationPersonnel() || !b.XiPersonnel()->TryGet(ANumeroPersonnel, personnel) ||
      !b.XiAutorisationPersonnel()->TryGet(personnel.NumeroAutorisation, profil))
    return false;
  return ADroit(profil.Autorisations[sh::TypeModeConnectionPersonnel::MCP_Net]);
}

}  // namespace

Cardinal TAutorisationPersonnel::GetArticleNumero(Cardinal A_IBase,
                                                  const sh::TypeAutorisationPersonnel& AAutorisation) {
  auto* t = BaseXiVlqDeRang(A_IBase, "TAutorisationPersonnel.GetArticleNumero").XiAutorisationPersonnel();
  if (!t) return 0;
  // The index compares labels its own way: the row found is only a candidate.
  auto curseur = t->IndexParLibelle()->InitSearch(AAutorisation, 1);
  if (!curseur.Next()) return 0;
  return curseur.FArticle->FContenu.Libelle == AAutorisation.Libelle ? curseur.FSearch.FNumero : 0;
}

Cardinal TAutorisationPersonnel::GetArticleNumero(const sh::TypeAutorisationPersonnel& AAutorisation) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AAutorisation);
}

bool TAutorisationPersonnel::ArticleReference(Cardinal ANumero) {
  const TBaseXiVlq& b = BaseXiVlqCourante("TAutorisationPersonnel.ArticleReference");
  return b.XiAutorisationPersonnel() && b.XiPersonnel() && b.XiAutorisationPersonnel()->Existe(ANumero) &&
         !b.XiPersonnel()->NumerosArticlesDAutorisationNumero(ANumero).empty();
}

bool TAutorisationPersonnel::SuppressionArticleImpossible(Cardinal ANumero) {
  auto* t = BaseXiVlqCourante("TAutorisationPersonnel.SuppressionArticleImpossible").XiAutorisationPersonnel();
  return (t && !t->EstSupprimable(ANumero)) || ArticleReference(ANumero);
}

String TAutorisationPersonnel::StrLibelle(Cardinal ANumero) {
  auto* t = BaseXiVlqCourante("TAutorisationPersonnel.StrLibelle").XiAutorisationPersonnel();
  const sh::TypeAutorisationPersonnel* p = t ? t->Lire(ANumero) : nullptr;
  return p ? p->Libelle.VersChaine() : String();
}

bool TAutorisationPersonnel::LeProfilDAutorisationEstVide(Cardinal ANumero,
                                                          sh::TypeModeConnectionPersonnel AModeConnection) {
  auto* t = BaseXiVlqCourante("TAutorisationPersonnel.LeProfilDAutorisationEstVide").XiAutorisationPersonnel();
  sh::TypeAutorisationPersonnel profil;
  if (!t || !t->TryGet(ANumero, profil)) return false;
  const TypeRubriqueAutorisation& r = profil.Autorisations[AModeConnection];
  const auto& a = r.AutAbsence;
  const auto& v = r.AutVieEtablissement;
  return !(a.AutoriserSaisie_Absence || a.AutoriserSaisie_FeuilleAppel || a.AutoriserEnvoi_Courrier ||
           a.AutoriserEnvoi_SMS || v.ConsulterActualites || v.ConsulterAgenda || v.ConsulterMenus);
}

#define QUORVEL_DROIT_WEB(Operation, Champ)                                                       \
  bool TAutorisationPersonnel::Operation(Cardinal ANumeroPersonnel) {                             \
    return DroitWeb(ANumeroPersonnel, [](const TypeRubriqueAutorisation& r) { return r.Champ; }); \
  }
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeASaisir, SaisieAutorisee)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeASaisirGrilleAbsence, AutAbsence.AutoriserSaisie_Absence)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAModifierMotifs, AutAbsence.ModifierMotifs_Absence)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAModifierAbsencesRepas, AutAbsence.AutoriserSaisie_AbsenceRepas)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAModifierAbsencesInternat, AutAbsence.AutoriserSaisie_AbsenceInternat)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeASaisirFeuilleAppel, AutAbsence.AutoriserSaisie_FeuilleAppel)
QUORVEL_DROIT_WEB(LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence, AutAbsence.SaisieSimplifiee_FeuilleAppel)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAEnvoyerCourrier, AutAbsence.AutoriserEnvoi_Courrier)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAEnvoyerSMS, AutAbsence.AutoriserEnvoi_SMS)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAConsulterActualites, AutVieEtablissement.ConsulterActualites)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAConsulterAgenda, AutVieEtablissement.ConsulterAgenda)
QUORVEL_DROIT_WEB(LaPersonneEstAutoriseeAConsulterMenus, AutVieEtablissement.ConsulterMenus)
#undef QUORVEL_DROIT_WEB

}  // namespace business::people
