#include "model/schoollife/TableVlq_MaitreDeStage.h"

#include "core/Chaines.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeMaitreDeStage);

namespace model::schoollife {

namespace {
String Allege(const String& ATexte) {
  String r = ATexte;
  core::TMethodesChaine::EnleverCaracteres(r, u" -");
  return r;
}
}  // namespace

Cardinal TXiMaitreDeStage_Base::NumeroArticleDeLoginCAS(const core::TypeLoginCrypte& ALoginCAS) {
  if (core::LoginCrypteVersChaine(ALoginCAS).empty()) return 0;
  TypeMaitreDeStage cle{};
  cle.LoginCAS = ALoginCAS;
  return FIndexParLoginCAS->TrouverNumero(cle, 1);
}

void TXiMaitreDeStage::InitialiserArticle(TypeMaitreDeStage& AMaitreDeStage) {
  ViderArticle(AMaitreDeStage);
  AMaitreDeStage.EstExtrait = true;
  AMaitreDeStage.Login = core::ChaineVersLoginCrypte(u"");
  AMaitreDeStage.LoginCAS = core::ChaineVersLoginCrypte(u"");
  AMaitreDeStage.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  AMaitreDeStage.TelephonePortable.Indicatif = u"+33";
  AMaitreDeStage.SMSAutorise = true;
  AMaitreDeStage.DestinataireCourrier = true;
  AMaitreDeStage.DestinataireBulletin = true;
}

TypeModeIndexation TXiMaitreDeStage::ModeIndexationLoginCAS(const TypeMaitreDeStage& AMaitreDeStage) const {
  // The one clear value the table reads, and it is not kept.
  return core::LoginCrypteVersChaine(AMaitreDeStage.LoginCAS).empty() ? TypeModeIndexation::modeNonUnique
                                                                      : TypeModeIndexation::modeUnique;
}

TCardinalDynArray TXiMaitreDeStage::NumerosArticlesDeNomEtPrenom(const TypeChaineCourte25& ANom,
                                                                 const TypeChaineCourte25& APrenoms) {
  TypeMaitreDeStage cle{};
  cle.Nom = ANom.TexteSansControle();
  cle.Prenoms = APrenoms.TexteSansControle();
  return FIndexParNomEtPrenom->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiMaitreDeStage::NumerosArticlesDeNomEtPrenomAllege(const String& ANom, const String& APrenom) {
  const String nom = Allege(ANom), prenom = Allege(APrenom);
  TCardinalDynArray r;
  for (const Cardinal n : NumerosArticles()) {
    const TypeMaitreDeStage& m = *Lire(n);
    if (core::ComparerSansCasseNiAccents(Allege(m.Nom), nom) == 0 &&
        core::ComparerSansCasseNiAccents(Allege(m.Prenoms), prenom) == 0)
      r.push_back(n);
  }
  return r;
}

TCardinalDynArray TXiMaitreDeStage::NumerosArticlesDeLoginCAS(const core::TypeLoginCrypte& ALogin) {
  TypeMaitreDeStage cle{};
  cle.LoginCAS = ALogin;
  return FIndexParLoginCAS->TrouverNumeros(cle, 1);
}

}  // namespace model::schoollife
