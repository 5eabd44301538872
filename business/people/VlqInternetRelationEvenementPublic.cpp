#include "business/people/VlqInternetRelationEvenementPublic.h"

#include "business/people/VlqInternetEvenement.h"
#include "business/people/VlqInternetRelationPublic.h"

namespace business::people {

namespace {

namespace rp = relationpublic;
using TTable = model::schoollife::TXiInternetRelationEvenementPublic;
using G = TypeGenreInternetPublic;

TTable& Relations(const char* AOperation) { return *BaseXiVlqCourante(AOperation).XiInternetRelationEvenementPublic(); }

}  // namespace

Cardinal TInternetRelationEvenementPublic::GetArticleNumero(Cardinal ANumeroEvenement, Cardinal ANumeroPublic,
                                                            TypeGenreInternetPublic AGenrePublic) {
  return Relations("TInternetRelationEvenementPublic.GetArticleNumero")
      .NumeroArticleDInternetEvenementEtPublic(ANumeroEvenement, AGenrePublic, ANumeroPublic);
}

Cardinal TInternetRelationEvenementPublic::GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroEvenement,
                                                            Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic) {
  return BaseXiVlqDeRang(A_IBase, "TInternetRelationEvenementPublic.GetArticleNumero")
      .XiInternetRelationEvenementPublic()
      ->NumeroArticleDInternetEvenementEtPublic(ANumeroEvenement, AGenrePublic, ANumeroPublic);
}

TCardinalDynArray TInternetRelationEvenementPublic::GetTableauEvenementsDePublic(Cardinal ANumeroPublic,
                                                                                 TypeGenreInternetPublic AGenrePublic) {
  return rp::CiblesDePublic(Relations("TInternetRelationEvenementPublic.GetTableauEvenementsDePublic"), ANumeroPublic,
                            AGenrePublic);
}

TCardinalDynArray TInternetRelationEvenementPublic::GetTableauEvenementsConseilDeClasse(Cardinal ANumeroClasse) {
  TCardinalDynArray conseils;
  for (const Cardinal e : GetTableauEvenementsDePublic(ANumeroClasse, G::InternetPublic_Classe))
    if (TInternetEvenement::EstUnConseilDeClasse(e)) conseils.push_back(e);
  return conseils;
}

Cardinal TInternetRelationEvenementPublic::GetEvenementConseilDeClasseEtIdentSessionVad(Cardinal ANumeroClasse,
                                                                                        Cardinal AIdentZktSession) {
  auto* evenements = BaseXiVlqCourante("TInternetRelationEvenementPublic.GetEvenementConseilDeClasseEtIdentSessionVad")
                         .XiInternetEvenement();
  for (const Cardinal e : GetTableauEvenementsConseilDeClasse(ANumeroClasse))
    if (evenements->Lire(e)->IdentZktSession == AIdentZktSession) return e;
  return 0;
}

TCardinalDynArray TInternetRelationEvenementPublic::GetTableauRelationsDEvenementNumero(Cardinal ANumero,
                                                                                        TypeGenreInternetPublic AGenrePublic) {
  return rp::RelationsDeCibleEtGenre(Relations("TInternetRelationEvenementPublic.GetTableauRelationsDEvenementNumero"),
                                     ANumero, AGenrePublic);
}

TCardinalDynArray TInternetRelationEvenementPublic::GetTableauRelationsDEvenementNumero(
    Cardinal ANumero, const TypeListeInternetPublics& AListePublics) {
  TTable& t = Relations("TInternetRelationEvenementPublic.GetTableauRelationsDEvenementNumero");
  TCardinalDynArray lignes;
  AListePublics.PourChaque([&](G AGenre) {
    for (const Cardinal n : rp::RelationsDeCibleEtGenre(t, ANumero, AGenre)) lignes.push_back(n);
  });
  return lignes;
}

Cardinal TInternetRelationEvenementPublic::GetNbrDEvenements(Cardinal ANumeroEvenement,
                                                             TypeGenreInternetPublic AGenrePublic) {
  return static_cast<Cardinal>(GetTableauRelationsDEvenementNumero(ANumeroEvenement, AGenrePublic).size());
}

String TInternetRelationEvenementPublic::StrInfos(const TypeInternetRelationEvenementPublic& AArticle) {
  return rp::StrInfos(AArticle.Ident);
}

String TInternetRelationEvenementPublic::StrInfos(Cardinal ANumero) {
  return rp::StrInfos(Relations("TInternetRelationEvenementPublic.StrInfos").Get(ANumero).Ident);
}

}  // namespace business::people
