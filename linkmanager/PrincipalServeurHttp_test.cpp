#include "linkmanager/PrincipalServeurHttp.h"

#include <gtest/gtest.h>

namespace linkmanager {
namespace {

TEST(InformationConnexion, EmptyAtFirstAndGivesBackCopiesOfWhatWasSet) {
  core::TRef<IInformationConnexion> info = core::CreerRef<TInformationConnexion>();
  EXPECT_TRUE(info->GetAdresseServeur().empty());
  EXPECT_TRUE(info->GetPortServeur().empty());
  EXPECT_TRUE(core::LoginsCryptesEgaux(info->GetLogin(), core::ChaineVersLoginCrypte(u"")));
  EXPECT_EQ(info->GetMotDePasse().FValeurCryptee, core::TypeMotDePasseCrypte{}.FValeurCryptee);

  info->SetAdresseServeur(u"serveur.lycee");
  info->SetPortServeur(u"49200");
  const auto login = core::ChaineVersLoginCrypte(u"ADMIN");
  info->SetLogin(login);
  info->SetLoginEtendu(core::ChaineVersLoginCrypte(u"SPR"));
  core::TypeMotDePasseCrypte mdp{};
  mdp.FValeurCryptee[0] = 42;
  info->SetMotDePasse(mdp);
  EXPECT_EQ(info->GetAdresseServeur(), u"serveur.lycee");
  EXPECT_EQ(info->GetPortServeur(), u"49200");
  EXPECT_TRUE(core::LoginsCryptesEgaux(info->GetLogin(), login));
  EXPECT_TRUE(core::LoginsCryptesEgaux(info->GetLoginEtendu(), core::ChaineVersLoginCrypte(u"SPR")));
  EXPECT_EQ(info->GetMotDePasse().FValeurCryptee, mdp.FValeurCryptee);
  EXPECT_EQ(info->GetMotDePasseEtendu().FValeurCryptee, core::TypeMotDePasseCrypte{}.FValeurCryptee);

  auto copie = info->GetMotDePasse();
  copie.FValeurCryptee[0] = 7;
  EXPECT_EQ(info->GetMotDePasse().FValeurCryptee[0], 42);
}

TEST(InformationConnexion, AnswersItsInterfaceByGuid) {
  auto objet = core::CreerRef<TInformationConnexion>();
  auto par = core::Interroger<IInformationConnexion>(objet);
  EXPECT_TRUE(par);
  EXPECT_FALSE(core::Interroger<IGestionServeurHttp>(objet));
}

}  // namespace
}  // namespace linkmanager
