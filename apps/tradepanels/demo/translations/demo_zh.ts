<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>SessionFile</name>
    <message>
        <source>is a link to nothing</source>
        <translation>是一个指向不存在之处的链接</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>is not a regular file (a device, a pipe or a socket)</source>
        <translation>不是普通文件（是设备、管道或套接字）</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 %2</source>
        <translation>已忽略保存的状态：%1 %2</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 cannot be read</source>
        <translation>已忽略保存的状态：无法读取 %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>its lock %1 %2</source>
        <translation>其锁文件 %1 %2</translation>
    </message>
    <message>
        <source>another window (%1, process %2 on %3) keeps its state in %4</source>
        <translation>另一个窗口（%1，%3 上的进程 %2）正把状态保存在 %4</translation>
    </message>
    <message>
        <source>The damaged lock file %1 was replaced</source>
        <translation>已替换损坏的锁文件 %1</translation>
    </message>
    <message>
        <source>its lock %1 is damaged and cannot be replaced</source>
        <translation>其锁文件 %1 已损坏且无法替换</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>文件夹 %1 不可写</translation>
    </message>
    <message>
        <source>its lock %1 cannot be made</source>
        <translation>无法创建其锁文件 %1</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 is %2 bytes, more than a saved state of this window takes (%3); it is kept as %4 when the state is saved</source>
        <translation>已忽略保存的状态：%1 有 %2 字节，超过本窗口保存状态所需的大小（%3）；保存状态时它将保留为 %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 was not read, so it is not replaced</source>
        <translation>%1 未被读取，因此不会被替换</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 是只读的</translation>
    </message>
    <message>
        <source>State not saved: %1</source>
        <translation>状态未保存：%1</translation>
    </message>
    <message>
        <source>State not saved: no temporary folder (%1)</source>
        <translation>状态未保存：没有临时文件夹（%1）</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be written</source>
        <translation>状态未保存：无法写入 %1</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be read (%2)</source>
        <translation>状态未保存：无法读取 %1（%2）</translation>
    </message>
    <message>
        <source>State not saved: it takes more than %1 bytes, more than a start reads back</source>
        <translation>状态未保存：它超过 %1 字节，超出启动时读回的大小</translation>
    </message>
    <message>
        <source>State not saved: %1 could not be kept, as %2 %3</source>
        <translation>状态未保存：无法保留 %1，因为 %2 %3</translation>
    </message>
    <message>
        <source>is a link</source>
        <translation>是一个链接</translation>
    </message>
    <message>
        <source>State not saved: %1 could not be kept as %2</source>
        <translation>状态未保存：无法将 %1 保留为 %2</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be written (%2)</source>
        <translation>状态未保存：无法写入 %1（%2）</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>it is not a valid INI file</source>
        <translation>不是有效的 INI 文件</translation>
    </message>
    <message>
        <source>%1=%2 is not a tab count; the %3 tabs found were read</source>
        <translation>%1=%2 不是标签数；已读取找到的 %3 个标签</translation>
    </message>
    <message>
        <source>[%1]: %2 tabs saved; only the first %3 were read</source>
        <translation>[%1]：保存了 %2 个标签；只读取了前 %3 个</translation>
    </message>
    <message>
        <source>%1 names no panel kind; the tab was left out</source>
        <translation>%1 没有指明面板种类；已略去该标签</translation>
    </message>
    <message>
        <source>%1\layout is longer than %2 characters; the tab was left out</source>
        <translation>%1\layout 超过 %2 个字符；已略去该标签</translation>
    </message>
    <message>
        <source>%1=%2 is not a widget number (1 to %3); the tab gets the next free one</source>
        <translation>%1=%2 不是窗口编号（1 到 %3）；该标签取下一个空闲编号</translation>
    </message>
    <message>
        <source>%1\layout is not a layout of a %2 panel; the panel starts as a new one</source>
        <translation>%1\layout 不是 %2 面板的布局；该面板按新面板打开</translation>
    </message>
    <message>
        <source>%1=%2 is not one of the area&apos;s %3 tabs; its first tab is current</source>
        <translation>%1=%2 不是该区域 %3 个标签之一；其第一个标签为当前标签</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 (%2)</source>
        <translation>已忽略保存的状态：%1（%2）</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 holds no state of this window</source>
        <translation>已忽略保存的状态：%1 不含本窗口的状态</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 names no trade type this window offers</source>
        <translation>已忽略保存的状态：%1 指明的交易类型不在本窗口提供之列</translation>
    </message>
    <message>
        <source>%1=%2 is not an area (0 to %3); area 0 is current</source>
        <translation>%1=%2 不是区域（0 到 %3）；区域 0 为当前区域</translation>
    </message>
    <message>
        <source>%1 holds %2 entries this window does not use (%3, ...); they are not kept</source>
        <translation>%1 含有 %2 个本窗口不用的条目（%3 等）；它们不会保留</translation>
    </message>
    <message>
        <source>%1 holds entries this window does not use (%2); they are not kept</source>
        <translation>%1 含有本窗口不用的条目（%2）；它们不会保留</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be written</source>
        <translation>状态未保存：无法写入 %1</translation>
    </message>
</context>
<context>
    <name>tpcli::DemoCommand</name>
    <message>
        <source>Saved profile not loaded (%1 is not a regular file); the built-in sample is used</source>
        <translation>未载入保存的配置（%1 不是普通文件）；使用内置示例</translation>
    </message>
    <message>
        <source>Saved profile not loaded (%1); the built-in sample is used</source>
        <translation>未载入保存的配置（%1）；使用内置示例</translation>
    </message>
    <message>
        <source>built-in sample</source>
        <translation>内置示例</translation>
    </message>
</context>
<context>
    <name>tpdemo::AccountTableModel</name>
    <message>
        <source>● yes</source>
        <translation>● 是</translation>
    </message>
    <message>
        <source>○ no</source>
        <translation>○ 否</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Broker type</source>
        <translation>券商类型</translation>
    </message>
    <message>
        <source>Logged in</source>
        <translation>已登录</translation>
    </message>
</context>
<context>
    <name>tpdemo::AccountsPanel</name>
    <message>
        <source>Account &amp;group</source>
        <translation>账户组(&amp;G)</translation>
    </message>
    <message>
        <source>Accounts of the group</source>
        <translation>该组的账户</translation>
    </message>
    <message numerus="yes">
        <source>%n account(s), %1 logged in</source>
        <translation>
            <numerusform>%n 个账户，%1 个已登录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (reported %n times: once per product of the group an account holds)</source>
        <translation>
            <numerusform>（共报告 %n 次：账户持有组内几个产品就报告几次）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tpdemo::CatalogueTableModel</name>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Authorized</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Copiable</source>
        <translation>可复制</translation>
    </message>
</context>
<context>
    <name>tpdemo::CatalogueWindow</name>
    <message>
        <source>tradepanels catalogue</source>
        <translation>tradepanels 面板目录</translation>
    </message>
    <message>
        <source>&amp;Trade type:</source>
        <translation>交易类型(&amp;T)：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Profile: %1 | role code %2 | trade-type rights: %3 | modules: %4 | pemvaro %5, lorn client %6, portfolio revolving %7, approve only %8, trading auth %9</source>
        <translation>配置：%1 | 角色代码 %2 | 交易类型权限：%3 | 模块：%4 | pemvaro %5，lorn 客户端 %6，组合调仓 %7，仅审批 %8，交易授权 %9</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Panel kinds</source>
        <translation>面板种类</translation>
    </message>
</context>
<context>
    <name>tpdemo::DataViewPanel</name>
    <message>
        <source>Pro&amp;duct</source>
        <translation>产品(&amp;D)</translation>
    </message>
    <message>
        <source>Categor&amp;y</source>
        <translation>类别(&amp;Y)</translation>
    </message>
    <message>
        <source>Accounts of the chosen product</source>
        <translation>所选产品的账户</translation>
    </message>
    <message>
        <source>Filter: %1 accounts · category %2</source>
        <translation>过滤：%1 个账户 · 类别 %2</translation>
    </message>
    <message>
        <source>Filter: no account filter (every account) · category %1</source>
        <translation>过滤：不按账户过滤（全部账户）· 类别 %1</translation>
    </message>
</context>
<context>
    <name>tpdemo::DemoMainWindow</name>
    <message>
        <source>State not saved</source>
        <translation>状态未保存</translation>
    </message>
    <message>
        <source>%1.

Close the window all the same?</source>
        <translation>%1。

仍然关闭窗口吗？</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>&amp;Trade type</source>
        <translation>交易类型(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Panels</source>
        <translation>面板(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Find panel</source>
        <translation>查找面板(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy panel</source>
        <translation>复制面板(&amp;C)</translation>
    </message>
    <message>
        <source>This kind of panel cannot be copied</source>
        <translation>这种面板不能复制</translation>
    </message>
    <message>
        <source>Close &amp;tab</source>
        <translation>关闭标签(&amp;T)</translation>
    </message>
    <message>
        <source>Panel c&amp;atalogue...</source>
        <translation>面板目录(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Next tab</source>
        <translation>下一个标签(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous tab</source>
        <translation>上一个标签(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>消息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Simulate message</source>
        <translation>模拟消息(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;how messages</source>
        <translation>显示消息(&amp;H)</translation>
    </message>
    <message>
        <source>Profile: </source>
        <translation>配置：</translation>
    </message>
    <message>
        <source>%1: panel kind %2 is unknown; its tab was not restored</source>
        <translation>%1：未知的面板种类 %2；未恢复其标签</translation>
    </message>
    <message>
        <source>%1: %2 is not allowed under %3; its tab was not restored</source>
        <translation>%1：%3 下不允许 %2；未恢复其标签</translation>
    </message>
    <message>
        <source>%1: no right for %2 under %3; its tab was not restored</source>
        <translation>%1：%3 下没有 %2 的权限；未恢复其标签</translation>
    </message>
    <message>
        <source>%1: widget number %2 is taken; the tab got number %3</source>
        <translation>%1：窗口编号 %2 已被占用；该标签得到编号 %3</translation>
    </message>
    <message>
        <source>[window] state is damaged; the panel list keeps its place</source>
        <translation>[window] state 已损坏；面板列表保持原位</translation>
    </message>
    <message>
        <source>[window] docks is damaged; the dock areas keep their sizes</source>
        <translation>[window] docks 已损坏；停靠区域保持原大小</translation>
    </message>
    <message>
        <source>The next save keeps %1 as it is now in %2</source>
        <translation>下次保存会把 %1 现在的内容保留在 %2</translation>
    </message>
    <message>
        <source>This window&apos;s state will not be saved: %1</source>
        <translation>本窗口的状态将不会保存：%1</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 条提示</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 条提示</translation>
    </message>
    <message>
        <source>State not saved · %1</source>
        <translation>状态未保存 · %1</translation>
    </message>
    <message>
        <source>%1 (and %2 more notes; the notes label lists them)</source>
        <translation>%1（另有 %2 条提示；提示标签列出了它们）</translation>
    </message>
    <message>
        <source>Panels alive: %1</source>
        <translation>存活面板：%1</translation>
    </message>
    <message>
        <source>tradepanels demo — </source>
        <translation>tradepanels 演示 — </translation>
    </message>
    <message>
        <source>Trade type: </source>
        <translation>交易类型：</translation>
    </message>
</context>
<context>
    <name>tpdemo::DemoPanel</name>
    <message>
        <source>Panel tools</source>
        <translation>面板工具</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Open this panel&apos;s settings page</source>
        <translation>打开此面板的设置页</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open a copy of this panel in a new tab</source>
        <translation>在新标签中打开此面板的副本</translation>
    </message>
    <message>
        <source>This kind of panel cannot be copied</source>
        <translation>这种面板不能复制</translation>
    </message>
    <message>
        <source>Accounts received:</source>
        <translation>收到的账户：</translation>
    </message>
    <message>
        <source>Accounts received</source>
        <translation>收到的账户</translation>
    </message>
    <message>
        <source>Accounts received: %1</source>
        <translation>收到的账户：%1</translation>
    </message>
</context>
<context>
    <name>tpdemo::DockAreas</name>
    <message>
        <source>Dock area %1</source>
        <translation>停靠区域 %1</translation>
    </message>
    <message>
        <source>Tabs of dock area %1</source>
        <translation>停靠区域 %1 的标签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>关闭 %1</translation>
    </message>
    <message>
        <source>Copy panel</source>
        <translation>复制面板</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
</context>
<context>
    <name>tpdemo::KindPanel</name>
    <message>
        <source>Identifier: %1
Caption under %2: %3
Copiable: %4
Allowed in: %5</source>
        <translation>标识：%1
%2下的标题：%3
可复制：%4
允许于：%5</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>tpdemo::MessageCentre</name>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>tpdemo::PanelChooser</name>
    <message>
        <source>Search panels (caption or id)</source>
        <translation>搜索面板（标题或标识）</translation>
    </message>
    <message>
        <source>Find panel</source>
        <translation>查找面板</translation>
    </message>
    <message>
        <source>Panel kinds</source>
        <translation>面板种类</translation>
    </message>
    <message>
        <source>Open panel</source>
        <translation>打开面板</translation>
    </message>
    <message>
        <source>%1 under %2</source>
        <translation>%2下的 %1</translation>
    </message>
    <message>
        <source>: not allowed in this trade type</source>
        <translation>：此交易类型下不允许</translation>
    </message>
    <message>
        <source>: no right for this kind</source>
        <translation>：没有此种面板的权限</translation>
    </message>
</context>
<context>
    <name>tpdemo::SettingPageDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings page %1
%2</source>
        <translation>设置页 %1
%2</translation>
    </message>
    <message>
        <source>(no page of that id here)</source>
        <translation>（这里没有该标识的页面）</translation>
    </message>
</context>
</TS>
