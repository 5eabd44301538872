#include "formats/shared/NetTableQdr_SMSType.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/shared/EssaiPersonnes_test.h"
#include "platform/Texte.h"

namespace formats::shared::smstype_test {

using essai::TOctets;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;
constexpr Cardinal kMarqueurSMSType = 0x69547241;

class TBaseXiSMSType : public essai::TBaseXiEssaiQdr {
 public:
  ms::TXiSMSTypeQDR* Modeles = FSMSType;
};

// Makes the templates asked for in the table and notes them.
class TServiceSMSTypeFaux : public core::TObjetInterfacable, public virtual mc::IServiceSMSTypeQdr {
 public:
  using R = TRef<core::IResultat>;
  explicit TServiceSMSTypeFaux(ms::TXiSMSTypeQDR* ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  R Creer(mc::TypeOrigineCreationSMSType AOrigine, GIM ADestinataire, CM ACategorie, const String& ALibelle,
          const String& ATexte, const ms::TypeProduitsMessage& AProduits, const ms::TypeOptionsVisibiliteMessage& AOptions,
          Cardinal& ANumero) override {
    if (Lever) throw std::runtime_error("refus");
    ms::TypeSMSType s;
    s.Ident = FTable->GetIdentValide();
    s._OrigineCreation = static_cast<Integer>(AOrigine);
    s._GenreDestinataire = static_cast<Integer>(ADestinataire);
    s._Categorie = static_cast<Integer>(ACategorie);
    s.Libelle = ALibelle;
    s.Texte = ATexte;
    s.ProduitsUtilisateurs = AProduits;
    s._OptionsVisibilite = ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptions);
    ANumero = FTable->CreerCS(s);
    Creations.push_back(s);
    return {};
  }
  R Modifier(Cardinal, mc::TypeOrigineCreationSMSType, GIM, CM, const String&, const String&, bool,
             const ms::TypeOptionsVisibiliteMessage&) override {
    return {};
  }
  R ModifierGenreDestinataire(Cardinal, GIM) override { return {}; }
  R ModifierCategorie(Cardinal, CM) override { return {}; }
  R ModifierLibelle(Cardinal, const String&) override { return {}; }
  R ModifierTexte(Cardinal, const String&) override { return {}; }
  R ModifierProposeParDefaut(Cardinal, bool) override { return {}; }
  R ModifierProposeParDefautTableau(const core::TCardinalDynArray&, bool, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  R Supprimer(Cardinal) override { return {}; }

  std::vector<ms::TypeSMSType> Creations;
  bool Lever = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceSMSTypeQdr>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiSMSTypeQDR* FTable;
};

// Notes the built-in row numbers the manager registers.
class TGestionnaireSMSTypeNote : public TGestionnaireArticlesInitiauxSMSType {
 public:
  using TGestionnaireArticlesInitiauxSMSType::TGestionnaireArticlesInitiauxSMSType;
  String Texte(const String& ACle) const override { return ACle; }
  std::vector<Cardinal> Numeros;

 protected:
  void ApresArticlePreExistant(bool, Cardinal ANumero) override { Numeros.push_back(ANumero); }
};

struct TSMSTypeEssai : essai::TEssaiQdr<TBaseXiSMSType> {
  using essai::TEssaiQdr<TBaseXiSMSType>::TEssaiQdr;
  const ms::TypeSMSType* Ligne(Cardinal AIdent) { return Base.Modeles->Lire(Base.Modeles->IdentEnNumero(AIdent)); }
};

// A raw record of ATaille bytes, fillers 0xA5 so that a shifted read shows.
struct TEnregistrementBrut {
  explicit TEnregistrementBrut(size_t ATaille) : V(ATaille, 0xA5) {}
  TEnregistrementBrut& Cardinal32(size_t AOffset, Cardinal c) {
    for (int i = 0; i < 4; ++i) V.at(AOffset + i) = static_cast<uint8_t>(c >> (8 * i));
    return *this;
  }
  TEnregistrementBrut& Octet(size_t AOffset, uint8_t o) {
    V.at(AOffset) = o;
    return *this;
  }
  // An ANSI short string of AWidth bytes: length byte, then the Latin-1 text.
  TEnregistrementBrut& Ansi(size_t AOffset, size_t AWidth, const String& s) {
    V.at(AOffset) = static_cast<uint8_t>(s.size());
    for (size_t i = 0; i + 1 < AWidth; ++i) V.at(AOffset + 1 + i) = i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
    return *this;
  }
  // A Unicode short string of capacity N: 16-bit length, then N code units.
  TEnregistrementBrut& Courte(size_t AOffset, size_t N, const String& s) {
    V.at(AOffset) = static_cast<uint8_t>(s.size());
    V.at(AOffset + 1) = static_cast<uint8_t>(s.size() >> 8);
    for (size_t i = 0; i < N; ++i) {
      const char16_t c = i < s.size() ? s[i] : 0;
      V.at(AOffset + 2 + 2 * i) = static_cast<uint8_t>(c);
      V.at(AOffset + 3 + 2 * i) = static_cast<uint8_t>(c >> 8);
    }
    return *this;
  }
  std::vector<uint8_t> V;
};

// A section of raw records: last ident, count, then each record after its
// marker where the base writes one.
std::vector<uint8_t> Section(const std::vector<TEnregistrementBrut>& ALignes, Cardinal ADernierIdent, bool AMarqueur) {
  TOctets o;
  o.Cardinal32(ADernierIdent).Cardinal32(static_cast<Cardinal>(ALignes.size()));
  for (const auto& l : ALignes) {
    if (AMarqueur) o.Cardinal32(kMarqueurSMSType);
    o.Ajouter(l.V);
  }
  return o.V;
}

Cardinal Options(std::initializer_list<ms::TypeOptionVisibiliteMessage> AOptions) {
  return ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(ms::TypeOptionsVisibiliteMessage(AOptions));
}

TEST(SMSTemplateLayouts, RawSizesAndTheLayoutOfEachProductAndVersion) {
  static_assert(TailleBrute<TypeNetSMSTypeZKTAvant15_0_0>() == 192);
  static_assert(TailleBrute<TypeNetSMSTypeZKTAvant16_0_0>() == 371);
  static_assert(TailleBrute<TypeNetSMSTypeVLQAvant11_0_0>() == 188);
  static_assert(TailleBrute<TypeNetSMSTypeVLQAvant12_0_0>() == 370);
  const struct {
    P Produit;
    TypeVersion Version;
    const char16_t* Classe;
  } cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 9, 0, 0), u"TNetSMSTypeVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), u"TNetSMSTypeVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), u"TNetSMSTypeQdr"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), u"TNetSMSTypeZKTAvant15_0_0"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), u"TNetSMSTypeZKTAvant16_0_0"},
      {P::Tzq_ZKT, TypeVersion(16, 0, 0, 0), u"TNetSMSTypeZKTAvant17_0_0"},
      {P::Tzq_ZKT, TypeVersion(17, 0, 0, 0), u"TNetSMSTypeQdr"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ClasseNetSMSType(c.Produit, c.Version)->Nom, c.Classe) << platform::U8(c.Classe);
    TSMSTypeEssai e(c.Produit, c.Version);
    ASSERT_NE(e.Table(u"SMSTYPE"), nullptr);
    EXPECT_EQ(e.Table(u"SMSTYPE")->ClassName(), c.Classe);
  }
  for (const auto& n : PositionsEnAttenteQdr()) EXPECT_NE(n, u"SMSTYPE");
}

void AjouterCourant(TOctets& o, Cardinal AIdent, Integer AOrigine, GIM ADestinataire, CM ACategorie,
                    const char* ALibelle, const char* ATexte, Cardinal AOptions) {
  o.Cardinal32(kMarqueurSMSType).Cardinal32(AIdent).Cardinal32(static_cast<Cardinal>(AOrigine));
  o.Cardinal32(static_cast<Cardinal>(ADestinataire)).Cardinal32(static_cast<Cardinal>(ACategorie));
  o.Chaine(ALibelle).Chaine(ATexte).Octet(1).Octet(8).Cardinal32(AOptions);
}

TEST(SMSTemplateLayouts, CurrentRowsRoundTripAndTheOldOptionCodingBefore17IsConverted) {
  TSMSTypeEssai e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  TOctets o;
  o.Cardinal32(8).Cardinal32(2);
  AjouterCourant(o, 7, 4, GIM::GIM_Responsable, CM::CM_Retard, "Retard", "Texte du retard", 36);
  AjouterCourant(o, 8, 0, GIM::GIM_Professeur, CM::CM_Divers, "Libre", "", 32);
  ASSERT_EQ(e.Lire(u"SMSTYPE", o.V), u"");
  const ms::TypeSMSType* l = e.Ligne(7);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->_OrigineCreation, 4);
  EXPECT_EQ(l->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Responsable));
  EXPECT_EQ(l->_Categorie, static_cast<Integer>(CM::CM_Retard));
  EXPECT_EQ(l->Libelle, u"Retard");
  EXPECT_EQ(l->Texte, u"Texte du retard");
  EXPECT_TRUE(l->ProposeParDefaut);
  EXPECT_EQ(l->ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_VELMARE});
  EXPECT_EQ(l->_OptionsVisibilite, 36u);
  EXPECT_EQ(e.Ecrire(u"SMSTYPE"), o.V);

  TSMSTypeEssai ancien(P::Tzq_ZKT, TypeVersion(16, 0, 0, 0));
  TOctets a;
  a.Cardinal32(7).Cardinal32(1);
  AjouterCourant(a, 7, 0, GIM::GIM_Responsable, CM::CM_Divers, "Parents", "x", 45);
  ASSERT_EQ(ancien.Lire(u"SMSTYPE", a.V), u"");
  EXPECT_EQ(ancien.Ligne(7)->_OptionsVisibilite, Options({ms::TypeOptionVisibiliteMessage::OVM_Eleves,
                                                          ms::TypeOptionVisibiliteMessage::OVM_VS}));
}

TEST(SMSTemplateLayouts, TimetablingRawTemplatesEachFieldAtItsOffset) {
  TSMSTypeEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0));
  TEnregistrementBrut rentree(192), autre(192);
  rentree.Cardinal32(0, 3).Octet(4, 0).Ansi(6, 21, u"Bonne rentrée").Ansi(27, 161, u"Bienvenue").Octet(188, 1);
  autre.Cardinal32(0, 4).Octet(4, 1).Ansi(6, 21, u"Autre").Ansi(27, 161, u"").Octet(188, 0);
  ASSERT_EQ(e.Lire(u"SMSTYPE", Section({rentree, autre}, 4, false)), u"");
  const ms::TypeSMSType* r = e.Ligne(3);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Libelle, u"Bonne rentrée");
  EXPECT_EQ(r->Texte, u"Bienvenue");
  EXPECT_EQ(r->_OrigineCreation, static_cast<Integer>(TypeOrigineSMSTypeStockee::ProfBonneRentree));
  EXPECT_EQ(r->_Categorie, static_cast<Integer>(CM::CM_Divers));
  EXPECT_EQ(r->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Professeur));
  EXPECT_EQ(r->_OptionsVisibilite, Options({ms::TypeOptionVisibiliteMessage::OVM_VS}));
  EXPECT_EQ(r->ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_ZKT});
  EXPECT_TRUE(r->ProposeParDefaut);
  const ms::TypeSMSType* a = e.Ligne(4);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->_OrigineCreation, 0);
  EXPECT_EQ(a->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Responsable));
  EXPECT_EQ(a->_OptionsVisibilite, Options({ms::TypeOptionVisibiliteMessage::OVM_Eleves,
                                            ms::TypeOptionVisibiliteMessage::OVM_VS}));
  EXPECT_FALSE(a->ProposeParDefaut);

  TSMSTypeEssai e16(P::Tzq_ZKT, TypeVersion(15, 0, 50, 0));
  TEnregistrementBrut p(371);
  p.Cardinal32(0, 5).Octet(4, 2).Courte(6, 20, u"Bonne rentrée").Courte(48, 160, u"Texte long").Octet(370, 1);
  ASSERT_EQ(e16.Lire(u"SMSTYPE", Section({p}, 5, false)), u"");
  ASSERT_NE(e16.Ligne(5), nullptr);
  EXPECT_EQ(e16.Ligne(5)->Texte, u"Texte long");
  EXPECT_EQ(e16.Ligne(5)->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(e16.Ligne(5)->_OrigineCreation, 5);
}

TEST(SMSTemplateLayouts, ThisProductsOldTemplatesTakeOriginCategoryAndRecipient) {
  struct Cas {
    const char16_t* Libelle;
    uint8_t Destinataire, GenreInfo;
    Integer Origine;
    CM Categorie;
    GIM Genre;
    Cardinal Options;
  };
  const Cardinal famille = Options({ms::TypeOptionVisibiliteMessage::OVM_Eleves, ms::TypeOptionVisibiliteMessage::OVM_VS});
  const Cardinal vs = Options({ms::TypeOptionVisibiliteMessage::OVM_VS});
  const Cas cas[] = {
      {u"SMS retard", 1, 3, 4, CM::CM_Retard, GIM::GIM_Responsable, famille},
      {u"SMS absence", 1, 1, 1, CM::CM_Absence, GIM::GIM_Responsable, famille},
      {u"Autre 1", 1, 3, 0, CM::CM_Absence, GIM::GIM_Responsable, famille},
      {u"Autre 2", 1, 2, 0, CM::CM_Retard, GIM::GIM_Responsable, famille},
      {u"Autre 3", 1, 9, 0, CM::CM_Divers, GIM::GIM_Responsable, famille},
      {u"Autre 4", 1, 0, 0, CM::CM_Absence, GIM::GIM_Responsable, famille},
      {u"sms retard", 0, 1, 0, CM::CM_Divers, GIM::GIM_Eleve, famille},
      {u"Autre 5", 2, 1, 0, CM::CM_Divers, GIM::GIM_Professeur, vs},
      {u"Autre 6", 3, 1, 0, CM::CM_Divers, GIM::GIM_Personnel, vs},
      {u"Autre 7", 7, 1, 0, CM::CM_Divers, GIM::GIM_Professeur, vs},
  };
  for (const bool avant11 : {true, false}) {
    TSMSTypeEssai e(P::Tzq_VELMARE, avant11 ? TypeVersion(10, 5, 0, 0) : TypeVersion(11, 0, 50, 0));
    std::vector<TEnregistrementBrut> lignes;
    Cardinal ident = 0;
    for (const Cas& c : cas) {
      TEnregistrementBrut l(avant11 ? 188 : 370);
      if (avant11)
        l.Cardinal32(0, ++ident).Ansi(4, 21, c.Libelle).Ansi(25, 161, u"Texte").Octet(186, c.Destinataire).Octet(187, c.GenreInfo);
      else
        l.Cardinal32(0, ++ident).Courte(4, 20, c.Libelle).Courte(46, 160, u"Texte").Octet(368, c.Destinataire).Octet(369, c.GenreInfo);
      lignes.push_back(l);
    }
    ASSERT_EQ(e.Lire(u"SMSTYPE", Section(lignes, ident, !avant11)), u"") << avant11;
    for (Cardinal i = 1; i <= ident; ++i) {
      const Cas& c = cas[i - 1];
      const ms::TypeSMSType* l = e.Ligne(i);
      ASSERT_NE(l, nullptr) << i;
      EXPECT_EQ(l->Libelle, c.Libelle) << i;
      EXPECT_EQ(l->Texte, u"Texte") << i;
      EXPECT_EQ(l->_OrigineCreation, c.Origine) << i;
      EXPECT_EQ(l->_Categorie, static_cast<Integer>(c.Categorie)) << i;
      EXPECT_EQ(l->_GenreDestinataire, static_cast<Integer>(c.Genre)) << i;
      EXPECT_EQ(l->_OptionsVisibilite, c.Options) << i;
      EXPECT_EQ(l->ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_VELMARE}) << i;
      EXPECT_FALSE(l->ProposeParDefaut) << i;
    }
  }
}

TEST(SMSTemplateLayouts, AStoredLengthPastItsCapacityIsRefusedAsDamagedData) {
  TSMSTypeEssai e(P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0));
  TEnregistrementBrut l(188);
  l.Cardinal32(0, 1).Ansi(4, 21, u"Court").Ansi(25, 161, u"").Octet(186, 1).Octet(187, 1);
  l.Octet(4, 200);
  EXPECT_NE(e.Lire(u"SMSTYPE", Section({l}, 1, false)), u"");
  EXPECT_EQ(e.Ligne(1), nullptr);
}

TEST(SMSTemplateBuiltIns, AFileLoadOfAnEmptyTableCreatesTheFourAndTheExample) {
  TSMSTypeEssai e;
  auto service = core::CreerRef<TServiceSMSTypeFaux>(e.Base.Modeles);
  e.Base.Recenser<mc::IServiceSMSTypeQdr>(service);
  auto g = core::CreerRef<TGestionnaireSMSTypeNote>(&e.Base);
  e.Table(u"SMSTYPE")->FGestionnaireArticlesInitiaux = g;
  e.Table(u"SMSTYPE")->GererArticlesInitiaux(false);
  ASSERT_EQ(service->Creations.size(), 5u);
  const char16_t* libelles[] = {u"SMS absence", u"SMS absence ouverte", u"SMS cours manqué", u"SMS retard"};
  for (size_t i = 0; i < 4; ++i) {
    const ms::TypeSMSType& c = service->Creations[i];
    EXPECT_EQ(c.Libelle, libelles[i]);
    EXPECT_EQ(c._OrigineCreation, static_cast<Integer>(i + 1));
    EXPECT_EQ(c._GenreDestinataire, static_cast<Integer>(GIM::GIM_Responsable));
    EXPECT_EQ(c.ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_VELMARE});
    EXPECT_EQ(c._OptionsVisibilite, 36u);
    EXPECT_TRUE(e.Base.Modeles->EstPreExistant(g->Numeros[i]));
  }
  EXPECT_EQ(service->Creations[3]._Categorie, static_cast<Integer>(CM::CM_Retard));
  EXPECT_EQ(service->Creations[0]._Categorie, static_cast<Integer>(CM::CM_Absence));
  const ms::TypeSMSType& exemple = service->Creations[4];
  EXPECT_EQ(exemple.Libelle, u"Bonne rentrée");
  EXPECT_EQ(exemple.Texte, u"«RubriqueCourrierZKTBaliseCivNomProf»\r\nJe vous souhaite une bonne rentrée !");
  EXPECT_EQ(exemple._OrigineCreation, 5);
  EXPECT_EQ(exemple._GenreDestinataire, static_cast<Integer>(GIM::GIM_Professeur));
  EXPECT_EQ(exemple.ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_ZKT});
  EXPECT_EQ(exemple._OptionsVisibilite, 32u);
  ASSERT_EQ(g->Numeros.size(), 5u);
  EXPECT_FALSE(e.Base.Modeles->EstPreExistant(g->Numeros[4]));
  // A second load finds the four and adds no example to a table with rows.
  g->Numeros.clear();
  e.Table(u"SMSTYPE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Creations.size(), 5u);
  ASSERT_EQ(g->Numeros.size(), 4u);
  EXPECT_NE(g->Numeros[0], 0u);
}

TEST(SMSTemplateBuiltIns, AStreamLoadCreatesNothingAndARaisingServiceLeavesZero) {
  for (const bool flux : {true, false}) {
    TSMSTypeEssai e;
    auto service = core::CreerRef<TServiceSMSTypeFaux>(e.Base.Modeles);
    service->Lever = !flux;
    e.Base.Recenser<mc::IServiceSMSTypeQdr>(service);
    auto g = core::CreerRef<TGestionnaireSMSTypeNote>(&e.Base);
    e.Table(u"SMSTYPE")->FGestionnaireArticlesInitiaux = g;
    e.Table(u"SMSTYPE")->GererArticlesInitiaux(flux);
    EXPECT_TRUE(service->Creations.empty());
    EXPECT_EQ(e.Base.Modeles->NombreArticles(), 0);
    const std::vector<Cardinal> attendus = flux ? std::vector<Cardinal>(4, 0) : std::vector<Cardinal>(5, 0);
    EXPECT_EQ(g->Numeros, attendus) << flux;
  }
}

}  // namespace formats::shared::smstype_test
