#include "business/people/CompetencesParDefaut.h"

#include "business/people/VlqClasse.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/Requetes_Competence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"

namespace business::people {

Cardinal CreerRelationsClassePilierDeCompetenceParDefaut() {
  namespace mc = model::contracts;
  TBaseXiVlq& b = BaseXiVlqCourante("CreerRelationsClassePilierDeCompetenceParDefaut");
  auto* classes = b.XiClasse();
  auto* relations = b.XiRelationClassePilierDeCompetence();
  auto* paires = b.XiRelationPalierPilierDeCompetence();
  auto* requetes = b.RequetesCompetence();
  if (!classes || !relations || !paires || !requetes) return 0;
  TListeCardinal liste = TClasse::GetListeArticleDeNiveauCollege();
  for (const TListeCardinal& l : {TClasse::GetListeArticleDeNiveauSeconde(), TClasse::GetListeArticleDeNiveauPremiere(),
                                  TClasse::GetListeArticleDeNiveauTerminale()})
    liste.insert(liste.end(), l.begin(), l.end());
  Cardinal creees = 0;
  for (Cardinal c : liste) {
    const auto* classe = classes->Lire(c);
    if (!classe) continue;
    for (Cardinal p : requetes->NumerosRelationsPalierPilierParDefautDeNiveau(classe->NumeroNiveau)) {
      const auto* paire = paires->Lire(p);
      if (!paire ||
          relations->NumeroArticleDeClassePilierDeCompetenceEtPalier(c, paire->NumeroPilierDeCompetence,
                                                                     paire->NumeroPalier) != 0)
        continue;
      ++creees;
      mc::EnveloppeBooleenne<mc::IServiceRelationClassePilierDeCompetence>(
          ProxiesBaseCourante(), [&](mc::IServiceRelationClassePilierDeCompetence& S) {
            Cardinal cree = 0;
            return S.Creer(c, paire->NumeroPilierDeCompetence, paire->NumeroPalier, cree);
          });
    }
  }
  return creees;
}

}  // namespace business::people
