#include "gui/poems/KRPoemEditorDlg.h"

#include "core/poems/PoemFile.h"
#include "core/poems/PoemLibrary.h"
#include "core/support/Helpers.h"
#include "gui/poems/CPoemEditListBox.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/controls/Accessibility.h"
#include "platform/controls/Dialogs.h"
#include "platform/files/ProgramPaths.h"
#include "ui_PoemEditorDlg.h"

KRPoemEditorDlg* g_pPoemEditorDlg = nullptr;

namespace
{
std::string Narrow(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}
} // namespace

KRPoemEditorDlg::KRPoemEditorDlg(QWidget* parent)
    : platform::PropertyPage(parent), m_ui(std::make_unique<Ui::PoemEditorDlg>())
{
    // Title and size of the form (PoemEditorDlg.ui) before its controls
    // exist: the navigation bar names the page, and the window keeps its size
    // when the page is first opened.
    setWindowTitle(tr("Insert Poem"));
    setMinimumSize(519, 328);
    g_pPoemEditorDlg = this;
}

void KRPoemEditorDlg::CreateControls()
{
    m_ui->setupUi(this);
    m_ui->listPoems->SetCaption(tr("Poem For You"));
    // Screen readers name each box after the group around it (the poem's
    // name box is named by its label, its buddy).
    platform::NameAfter(m_ui->editPoemText, m_ui->groupNewPoem->title());
    platform::NameAfter(m_ui->editCurrentPoem, m_ui->groupCurrentPoem->title());
    connect(m_ui->buttonInsert, &QPushButton::clicked, this, &KRPoemEditorDlg::OnInsert);
    connect(m_ui->buttonPreview, &QPushButton::clicked, this, &KRPoemEditorDlg::OnPreview);
}

KRPoemEditorDlg::~KRPoemEditorDlg()
{
    g_pPoemEditorDlg = nullptr;
}

CPoemEditListBox* KRPoemEditorDlg::GetList() const
{
    return m_ui->listPoems;
}

bool KRPoemEditorDlg::OnInitDialog()
{
    return platform::PropertyPage::OnInitDialog();
}

void KRPoemEditorDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(m_ui->editPoemText, m_strPoemText);
    dx.Text(m_ui->editPoemName, m_strPoemName);
    dx.Text(m_ui->editCurrentPoem, m_strCurrentPoem);
}

bool KRPoemEditorDlg::OnSetActive()
{
    const bool result = platform::PropertyPage::OnSetActive();
    // A click on the page's button while it is already shown, such as one
    // queued while the list was being built, is no new activation: the list
    // stands, and what is typed in the boxes stays.
    if (m_bListedWhileActive)
        return result;
    RefreshPoemList();
    UpdateData(false);
    m_bListedWhileActive = true;
    return result;
}

void KRPoemEditorDlg::OnDeactivated()
{
    m_bListedWhileActive = false;
}

void KRPoemEditorDlg::RefreshPoemList()
{
    const std::string current = PoemLibrary::GetCurrentPoemFile();
    CPoemEditListBox* list = m_ui->listPoems;
    list->RemoveAllItems();
    bool found = false;
    for (const std::string& name : PoemLibrary::ListPoemFiles())
    {
        const int index = list->AddItem(QString::fromLocal8Bit(name.c_str()));
        if (name == current)
        {
            list->HighlightItem(index);
            SetCurrentPoem(QString::fromLocal8Bit(name.c_str()), false);
            found = true;
        }
    }
    if (!found)
        SetCurrentPoem(QString::fromLatin1(kDefaultPoemFileName), false);
}

void KRPoemEditorDlg::SetCurrentPoem(const QString& name, bool save)
{
    m_strCurrentPoem = name;
    if (save)
        PoemLibrary::SetCurrentPoemFile(Narrow(name));
    UpdateData(false);
}

void KRPoemEditorDlg::OnInsert()
{
    UpdateData(true);
    std::string error;
    const std::string name = Narrow(m_strPoemName);
    switch (PoemLibrary::AddPoem(name, Narrow(m_strPoemText), &error))
    {
    case PoemLibrary::NoName:
        platform::MessageBox(this, tr("Please set poem name!"), tr("Do it first"));
        return;
    case PoemLibrary::AlreadyExists:
        platform::MessageBox(
            this, tr("Poem with the same name already existed in the program directory."),
            tr("Poem already exist"));
        return;
    case PoemLibrary::InvalidName:
        platform::MessageBox(this, tr("A poem name cannot contain \"/\" or \"\\\"."),
                             tr("Poem name not allowed"));
        return;
    case PoemLibrary::WriteFailed:
        platform::MessageBox(
            this,
            tr("The poem could not be written to \"%1\": %2")
                .arg(QString::fromLocal8Bit((GetDataDirectory() + name + ".xml").c_str()))
                .arg(QString::fromLocal8Bit(error.c_str())),
            QString::fromLatin1(platform::kDefaultCaption), platform::MessageIcon::Stop);
        return;
    case PoemLibrary::Added: RefreshPoemList(); return;
    }
}

void KRPoemEditorDlg::OnPreview()
{
    PreviewCurrentPoem();
}
