#include "core/MetaInfo.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/DictionnaireExtensions.h"
#include "platform/ContexteProcessus.h"

namespace core::essai_metainfo {

class TAncetre : public TObject {
  QUORVEL_CLASSE(TAncetre, void)
};
class TMilieu : public TAncetre {
  QUORVEL_CLASSE(TMilieu, TAncetre)
};
class TFeuille : public TMilieu {
  QUORVEL_CLASSE(TFeuille, TMilieu)
};
namespace autre {
class TFeuille : public TObject {
  QUORVEL_CLASSE(TFeuille, void)
};
}  // namespace autre

TEST(MetaInfo, ClassCreatedWithItsAncestorsThenFound) {
  auto feuille = TSingletonMetaInfo::GetMetaInfoClasse(TFeuille::ClasseStatique());
  ASSERT_TRUE(feuille);
  EXPECT_EQ(feuille->GetNom(), u"TFEUILLE");
  EXPECT_EQ(feuille->GetClasse(), TFeuille::ClasseStatique());
  auto milieu = feuille->GetMetaInfoClasseMere();
  ASSERT_TRUE(milieu);
  EXPECT_EQ(milieu->GetClasse(), TMilieu::ClasseStatique());
  auto ancetre = milieu->GetMetaInfoClasseMere();
  ASSERT_TRUE(ancetre);
  EXPECT_FALSE(ancetre->GetMetaInfoClasseMere());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TFeuille::ClasseStatique()), feuille);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TMilieu::ClasseStatique()), milieu);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"tmilieu").Get(), static_cast<IMetaInfo*>(milieu.Get()));
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
  // A class descriptor has no GUID until one is asked for; then it keeps it.
  auto guid = Interroger<IMetaInfoGuid>(static_cast<IInterface*>(feuille.Get()));
  ASSERT_TRUE(guid);
  EXPECT_FALSE(guid->GetGuidAffecte());
  const TGUID g = TSingletonMetaInfo::GetGuidMetaInfo(feuille.Get());
  EXPECT_FALSE(g.EstNul());
  EXPECT_TRUE(guid->GetGuidAffecte());
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(feuille.Get()), g);
  // ...and it is registered under it.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(g, u"autre nom").Get(), static_cast<IMetaInfo*>(feuille.Get()));
}

TEST(MetaInfo, TwoClassesOfTheSameNameMakeTheNameAmbiguous) {
  auto a = TSingletonMetaInfo::GetMetaInfoClasse(TFeuille::ClasseStatique());
  auto b = TSingletonMetaInfo::GetMetaInfoClasse(autre::TFeuille::ClasseStatique());
  EXPECT_NE(a, b);
  EXPECT_EQ(b->GetClasse(), autre::TFeuille::ClasseStatique());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFeuille"));
}

TEST(MetaInfo, ByGuidAndByUpperCaseName) {
  TListeMetaInfo liste;
  const TGUID g = GuidDe("{11111111-2222-3333-4444-555555555501}");
  auto m = liste.GetMetaInfo(g, u"BOOLEAN", {u"Bool"});
  auto encore = liste.GetMetaInfo(g, u"AutreNom", {u"AutreAlias"});
  EXPECT_EQ(m, encore);
  EXPECT_EQ(m->GetNom(), u"BOOLEAN");
  EXPECT_EQ(liste.GetMetaInfoParNom(u"boolean"), m);
  EXPECT_EQ(liste.GetMetaInfoParNom(u"bool"), m);
  EXPECT_FALSE(liste.GetMetaInfoParNom(u"AutreAlias"));  // second call ignored
  EXPECT_EQ(liste.GetGuidMetaInfo(m.Get()), g);

  auto x = liste.GetMetaInfo(GuidDe("{11111111-2222-3333-4444-555555555502}"), u"X1", {u"ALIASCOMMUN"});
  auto y = liste.GetMetaInfo(GuidDe("{11111111-2222-3333-4444-555555555503}"), u"Y1", {u"AliasCommun"});
  EXPECT_FALSE(liste.GetMetaInfoParNom(u"aliascommun"));
  EXPECT_EQ(liste.GetMetaInfoParNom(u"x1"), x);
}

// Lookups by name are remembered: an entry added later under the same name
// (by GUID or by class) must still make the name ambiguous.
TEST(MetaInfo, NameFoundThenMadeAmbiguousByAnAddition) {
  class TUnique : public TObject {
    QUORVEL_CLASSE(TUnique, void)
  };
  TListeMetaInfo liste;
  auto x = liste.GetMetaInfo(GuidDe("{11111111-2222-3333-4444-555555555511}"), u"TUnique");
  EXPECT_EQ(liste.GetMetaInfoParNom(u"tunique"), x);
  EXPECT_EQ(liste.GetMetaInfoParNom(u"tunique"), x);  // asked twice, same answer
  EXPECT_FALSE(liste.GetMetaInfoParNom(u"TAbsent"));
  auto c = liste.GetMetaInfoClasse(TUnique::ClasseStatique());
  EXPECT_FALSE(liste.GetMetaInfoParNom(u"tunique"));
  EXPECT_EQ(liste.GetMetaInfoClasse(TUnique::ClasseStatique()), c);

  auto y = liste.GetMetaInfo(GuidDe("{11111111-2222-3333-4444-555555555512}"), u"Seul");
  EXPECT_EQ(liste.GetMetaInfoParNom(u"SEUL"), y);
  liste.GetMetaInfo(GuidDe("{11111111-2222-3333-4444-555555555513}"), u"Autre", {u"seul"});
  EXPECT_FALSE(liste.GetMetaInfoParNom(u"SEUL"));
}

TEST(MetaInfo, InstantiatorExtensions) {
  static int construits = 0;
  class TProduit : public TObject {
    QUORVEL_CLASSE(TProduit, void)
   public:
    TProduit() { ++construits; }
  };
  TListeMetaInfo liste;
  auto c = liste.GetMetaInfoClasse(TProduit::ClasseStatique());
  auto ext = Interroger<IInterfaceExtensible>(static_cast<IInterface*>(c.Get()));
  ASSERT_TRUE(ext);
  EXPECT_FALSE(Interroger<IInstanciateur>(static_cast<IInterface*>(c.Get())));
  auto inst = CreerRef<TInstanciateurFonction>(TProduit::ClasseStatique(), +[]() -> TPossede<TObject> { return Creer<TProduit>(); });
  EXPECT_TRUE(ext->Etendre(IInstanciateur::IID, inst.Get()));
  auto i = Interroger<IInstanciateur>(static_cast<IInterface*>(c.Get()));
  ASSERT_TRUE(i);
  TPossede<TObject> o = i->Instancier();
  EXPECT_EQ(construits, 1);
  EXPECT_NE(dynamic_cast<TProduit*>(o.get()), nullptr);
}

// Whoever gets only an interface cannot free the object: an owned one is
// detached, so that its last reference frees it; one that no reference could
// free is freed at once and nil is given.
TEST(MetaInfo, AnInterfaceInstanceIsFreedByItsLastReference) {
  static int vivants = 0;
  struct TInterfacable : TObjetInterfacable {
    TInterfacable() : TObjetInterfacable(false) { ++vivants; }
    ~TInterfacable() override { --vivants; }
  };
  struct TSimple : TObject {
    TSimple() { ++vivants; }
    ~TSimple() override { --vivants; }
  };
  auto interfacable = CreerRef<TInstanciateurFonction>(
      nullptr, +[]() -> TPossede<TObject> { return Creer<TInterfacable>(); });
  TRef<IInterface> r = interfacable->InstancierInterface();
  ASSERT_TRUE(r);
  EXPECT_EQ(vivants, 1);
  r.Reset();
  EXPECT_EQ(vivants, 0);

  auto simple = CreerRef<TInstanciateurFonction>(nullptr, +[]() -> TPossede<TObject> { return Creer<TSimple>(); });
  EXPECT_FALSE(simple->InstancierInterface());
  EXPECT_EQ(vivants, 0);
  auto aucun = CreerRef<TInstanciateurFonction>(nullptr, nullptr);
  EXPECT_FALSE(aucun->InstancierInterface());
}

// The descriptors are registered once, at start-up: a reset of the process
// context keeps them, names and aliases, while the singletons that are
// process state (the extensions) start again empty.
TEST(MetaInfo, AContextResetKeepsTheDescriptorsAndFreesTheOtherSingletons) {
  const TGUID g = GuidDe("{11111111-2222-3333-4444-555555555521}");
  auto m = TSingletonMetaInfo::GetMetaInfo(g, u"TEssaiReinitialisation", {u"EssaiReinitialisationAlias"});
  auto classe = TSingletonMetaInfo::GetMetaInfoClasse(TMilieu::ClasseStatique());
  const TGUID extension = GuidDe("{11111111-2222-3333-4444-555555555522}");
  auto service = CreerRef<TMetaInfo>(extension, true, u"service");
  TSingletonDictionnaireExtensions::AjouterExtension(extension, static_cast<IInterface*>(service.Get()));
  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(extension));
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(g, u"autre"), m);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"essaireinitialisationalias"), m);
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFSComplet")) << "a start-up descriptor";
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TMilieu::ClasseStatique()), classe);
  // Still finalised at exit, as before.
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonMetaInfo::Finaliser));
}

TEST(SectionCritiqueGlobale, FirstConcurrentEntryInitialisesOnce) {
  for (int essai = 0; essai < 50; ++essai) {
    TSectionCritiqueGlobale section;
    int compteur = 0;
    std::vector<std::thread> fils;
    for (int t = 0; t < 4; ++t)
      fils.emplace_back([&] {
        for (int i = 0; i < 100; ++i) {
          TVerrouSection v(section);
          ++compteur;
        }
      });
    for (auto& f : fils) f.join();
    EXPECT_EQ(section.NombreInitialisations(), 1u);
    EXPECT_EQ(compteur, 400);
    EXPECT_EQ(section.Etat(), 0x40000000u);
    section.Finaliser();
    EXPECT_EQ(section.Etat(), 0xC0000000u);
    section.Entrer();
    section.Entrer();  // recursive, as the platform's sections are
    section.Sortir();
    section.Sortir();  // the last one out after finalisation frees the mutex
    EXPECT_EQ(section.Etat(), 0x80000000u);
  }
}

}  // namespace core::essai_metainfo
