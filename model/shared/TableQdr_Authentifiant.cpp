#include "model/shared/TableQdr_Authentifiant.h"

#include "platform/Horloge.h"

namespace model::shared {

void TXiAuthentifiant::InitialiserArticle(TypeAuthentifiant& AAuthentifiant) {
  ViderArticle(AAuthentifiant);
  AAuthentifiant.Login = core::ChaineVersLoginCrypte(u"");
  AAuthentifiant.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  AAuthentifiant.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  AAuthentifiant.DateModifMDP = platform::HorlogeCourante().Maintenant();
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeAuthentifiant);
