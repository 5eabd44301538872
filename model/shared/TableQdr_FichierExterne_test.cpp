#include "model/shared/TableQdr_FichierExterne.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace model::shared::table_qdr_fichier_externe_test {
namespace {

using C = TypeCompteRenduActionFichierExterne;

TEST(ResultatFichierExterne, EachCodeHasItsTextAndOnlyOkIsNoError) {
  const struct {
    Cardinal code;
    const char16_t* message;
  } cas[] = {{0, u"Succès"},
             {1, u"Erreur indéterminée"},
             {2, u"Le fichier externe n'existe pas dans la base"},
             {3, u"Le fichier externe est utilisé par un autre processus"},
             {4, u"Le fichier physique est desynchronisé des informations de la base"},
             {5, u"Erreur de copie de flux"},
             {6, u"L'article n'existe pas dans la base"},
             {7, u"Erreur lors de la création des répertoires"},
             {8, u"Erreur lors du renommage du fichier physique"},
             {9, u"Erreur lors de la suppression du fichier physique"},
             {10, u"Erreur indéterminée"},
             {42, u"Erreur indéterminée"}};
  for (const auto& c : cas) {
    TResultatFichierExterne r(static_cast<C>(c.code));
    EXPECT_EQ(r.GetMessage(), String(c.message)) << c.code;
    EXPECT_EQ(r.GetEstUneErreur(), c.code != 0) << c.code;
  }
}

TEST(ResultatFichierExterne, RaiseExceptionCarriesTheCode) {
  try {
    TResultatFichierExterne::RaiseException(C::CRFEX_ArticleInexistant);
    FAIL() << "nothing raised";
  } catch (const core::EResultat& e) {
    auto r = const_cast<core::EResultat&>(e).GetResultat();
    auto* f = dynamic_cast<TResultatFichierExterne*>(r.Get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CompteRendu(), C::CRFEX_ArticleInexistant);
    EXPECT_EQ(e.Message(), u"L'article n'existe pas dans la base");
  }
}

TEST(FichierExterne, StoredPathsStayUnderTheRoot) {
  TXiFichierExterne t;
  auto creer = [&](Cardinal genre, const String& chemin) {
    TypeFichierExterne f;
    f.Ident = t.GetIdentValide();
    f.Genre = genre;
    f.CheminRelatif = chemin;
    f.Taille = 12;
    return t.CreerCS(f);
  };
  const Cardinal lettre = creer(2, u"Modeles\\Convocation.rtf");
  const Cardinal evasion = creer(2, u"..\\..\\etc\\passwd");
  const Cardinal absolu = creer(3, u"C:\\Windows\\win.ini");
  EXPECT_EQ(t.NomFichier(lettre), u"Convocation.rtf");
  EXPECT_EQ(t.NomFichier(99), u"");
  EXPECT_EQ(t.CheminSousRacine("/srv/base", lettre), std::filesystem::path("/srv/base/Modeles/Convocation.rtf"));
  EXPECT_FALSE(t.CheminSousRacine("/srv/base", evasion).has_value());
  EXPECT_FALSE(t.CheminSousRacine("/srv/base", absolu).has_value());
  EXPECT_FALSE(t.CheminSousRacine("/srv/base", 99).has_value());
  EXPECT_EQ(t.GetListeFichiersExternesDuGenre(2), (TCardinalDynArray{lettre, evasion}));
  EXPECT_TRUE(t.FichierExisteDejaEnBase(2, u"modeles\\convocation.RTF"));
  EXPECT_FALSE(t.FichierExisteDejaEnBase(3, u"Modeles\\Convocation.rtf"));
  TypeFichierExterne nouveau = t.Get(lettre);
  EXPECT_FALSE(t.LeFichierPhysiqueExterneAEteModifie(lettre, nouveau));
  nouveau.CheminRelatif = u"MODELES\\CONVOCATION.RTF";
  EXPECT_FALSE(t.LeFichierPhysiqueExterneAEteRenomme(lettre, nouveau));
  nouveau.Checksum = u"d41d8cd98f00b204e9800998ecf8427e";
  EXPECT_TRUE(t.LeFichierPhysiqueExterneAEteModifie(lettre, nouveau));
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif(u"/srv/base/a/b.txt", u"/srv/base"), u"a/b.txt");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif(u"/srv", u"/srv/base"), u"");
}

// A configuration that knows which base it was made for.
class TConfigurationEssai : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationEssai(const String& ANomBase) : FNomBase(ANomBase) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    return AGenre == 2 ? u"/srv/" + FNomBase + u"/Modeles" : String();
  }

 private:
  String FNomBase;
};

TEST(XiFichierExterne, ConfigurationIsMadeOnFirstUseForTheBaseLastNamed) {
  TXiFichierExterne t;
  EXPECT_EQ(t.Configuration(), nullptr);
  EXPECT_EQ(t.GetRepertoireRacinePourGenre(2), u"");
  std::vector<String> faites;
  t.SetInstanciateurConfiguration([&](const String& ANomBase) {
    faites.push_back(ANomBase);
    return std::make_unique<TConfigurationEssai>(ANomBase);
  });
  t.ResetConfiguration(u"College");
  EXPECT_TRUE(faites.empty());  // nothing made before it is used
  EXPECT_EQ(t.GetRepertoireRacinePourGenre(2), u"/srv/College/Modeles");
  EXPECT_EQ(t.GetRepertoireRacinePourGenre(3), u"");
  EXPECT_EQ(faites, std::vector<String>{u"College"});  // made once, then kept
  // Saved under another name: the folders follow the new name.
  t.ResetConfiguration(u"Lycee");
  EXPECT_EQ(t.NomBaseConfiguration(), u"Lycee");
  EXPECT_EQ(t.GetRepertoireRacinePourGenre(2), u"/srv/Lycee/Modeles");
  EXPECT_EQ(faites, (std::vector<String>{u"College", u"Lycee"}));
}

}  // namespace
}  // namespace model::shared::table_qdr_fichier_externe_test
